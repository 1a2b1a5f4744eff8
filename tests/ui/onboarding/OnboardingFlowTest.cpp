#include "ui/onboarding/OnboardingFlow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "support/FakeFullDiskAccess.h"
#include "support/WindowTestKit.h"
#include "ui/design/ConfettiView.h"
#include "ui/design/Theme.h"
#include "ui/onboarding/FullDiskAccessDemoView.h"
#include "ui/onboarding/OnboardingScenes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using namespace std::chrono_literals;

// The flow's own backdrop alone, without its pages and bar.
QImage backdrop(QWidget& flow, qreal ratio = 1) {
    QImage image(flow.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    flow.render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

// The largest difference in any colour channel between two pixels.
int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

class OnboardingFlowTest : public test::WidgetTest {
protected:
    void SetUp() override {
        test::WidgetTest::SetUp();
        flow = makeFlow(OnboardingPage::welcome);
    }
    std::unique_ptr<OnboardingFlow> makeFlow(OnboardingPage page) {
        auto viewModel = std::make_unique<OnboardingViewModel>(kit.onboardingServices(), access);
        viewModel->advance(static_cast<int>(page));
        auto made = std::make_unique<OnboardingFlow>(std::move(viewModel));
        made->resize(kOnboardingSize);
        return made;
    }
    template <class T = QWidget>
    T* part(const char* name) {
        T* found = flow->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAbstractButton* button(const char* name) { return part<QAbstractButton>(name); }
    // Timers and the animation clock move together, as they do in the window.
    void elapse(std::chrono::milliseconds step) {
        kit.state.timers.advance(step);
        kit.settle();
        clock().advance(std::chrono::duration<double>(step).count());
    }
    QString pageName() const { return flow->currentPage()->objectName(); }

    static constexpr QSize kOnboardingSize{680, 560};
    sorvane::test::WindowTestKit kit;
    std::shared_ptr<sorvane::test::FakeFullDiskAccess> access =
        std::make_shared<sorvane::test::FakeFullDiskAccess>();
    std::unique_ptr<OnboardingFlow> flow;
};

TEST_F(OnboardingFlowTest, TheBarWalksThePagesAndStartSwapsToTheMainWindow) {
    flow->show();
    EXPECT_EQ(pageName(), QStringLiteral("onboarding.welcome"));
    EXPECT_EQ(button("onboarding.leading")->text(), QStringLiteral("Skip"));
    EXPECT_EQ(button("onboarding.next")->text(), QStringLiteral("Next"));
    EXPECT_FALSE(button("onboarding.start")->isVisible());
    auto* dots = part<PageDots>("onboarding.dots");
    EXPECT_DOUBLE_EQ(dots->dotWidth(0), 18);
    EXPECT_DOUBLE_EQ(dots->dotWidth(1), 6);

    const std::vector<QString> pages{QStringLiteral("onboarding.mission"),
                                     QStringLiteral("onboarding.permission"),
                                     QStringLiteral("onboarding.ready")};
    for (const QString& page : pages) {
        QTest::mouseClick(button("onboarding.next"), Qt::LeftButton);
        EXPECT_EQ(pageName(), page);
    }
    EXPECT_EQ(button("onboarding.leading")->text(), QStringLiteral("Back"));
    EXPECT_FALSE(button("onboarding.next")->isVisible());
    EXPECT_EQ(button("onboarding.start")->text(), QStringLiteral("Start"));
    // The dots spring to their places.
    elapse(1s);
    EXPECT_DOUBLE_EQ(dots->dotWidth(3), 18);
    EXPECT_DOUBLE_EQ(dots->dotWidth(0), 6);

    QSignalSpy completed(flow.get(), &OnboardingFlow::completed);
    QTest::mouseClick(button("onboarding.start"), Qt::LeftButton);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_TRUE(kit.state.system.defaults.boolean("Sorvane.OnboardingComplete").valueOr(false));
}

TEST_F(OnboardingFlowTest, APageSlidesInWhileTheOldOneLeavesAndTheGlowMovesWithIt) {
    flow->show();
    QWidget* welcome = flow->currentPage();
    QTest::mouseClick(button("onboarding.next"), Qt::LeftButton);
    // The old page went at once; its picture leaves on the clock.
    EXPECT_NE(flow->currentPage(), welcome);
    EXPECT_EQ(flow->findChildren<MissionScene*>().size(), 1);
    EXPECT_EQ(flow->findChildren<WelcomeScene*>().size(), 0);
    EXPECT_NE(flow->currentPage()->graphicsEffect(), nullptr);
    EXPECT_DOUBLE_EQ(flow->glowShift(), 0);
    elapse(1s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_DOUBLE_EQ(flow->glowShift(), -30);
    EXPECT_FALSE(flow->currentPage()->graphicsEffect()->isEnabled());
    // Only the page area's current page is left.
    EXPECT_EQ(flow->findChild<QWidget*>(QStringLiteral("onboarding.page"))
                  ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                  .size(),
              1);
}

TEST_F(OnboardingFlowTest, TheGlowFadesWithoutRings) {
    // Rings show where a whole one-pixel ring of the glow steps to the next 8-bit value at once.
    // The mean colour of each ring must instead move on by a fraction of a step, as the true
    // fade does, at the window's pixel ratio (and, for one tint, at twice it).
    const std::vector<OnboardingPage> pages{OnboardingPage::welcome, OnboardingPage::mission,
                                            OnboardingPage::permission, OnboardingPage::ready};
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const OnboardingPage page : pages) {
            for (const qreal ratio : {1.0, 2.0}) {
                if (ratio > 1 && page != OnboardingPage::welcome) continue;
                auto shown = makeFlow(page);
                shown->setPalette(designPalette(scheme));
                const QImage image = backdrop(*shown, ratio);
                const qreal centre = (kOnboardingSize.width() + shown->glowShift()) * ratio;
                // The fade, from just outside the full-strength core to near its rim.
                const int first = static_cast<int>(80 * ratio);
                const int last = static_cast<int>(480 * ratio);
                std::vector<std::array<double, 4>> rings(last + 1);
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const auto ring = static_cast<int>(std::hypot(x + 0.5 - centre, y + 0.5));
                        if (ring < first || ring > last) continue;
                        const QRgb pixel = image.pixel(x, y);
                        rings[ring][0] += qRed(pixel);
                        rings[ring][1] += qGreen(pixel);
                        rings[ring][2] += qBlue(pixel);
                        rings[ring][3] += 1;
                    }
                }
                double largestStep = 0;
                for (int ring = first; ring < last; ++ring) {
                    for (size_t c = 0; c < 3; ++c) {
                        largestStep =
                            std::max(largestStep, std::abs(rings[ring + 1][c] / rings[ring + 1][3] -
                                                           rings[ring][c] / rings[ring][3]));
                    }
                }
                EXPECT_LT(largestStep, 0.5) << "scheme " << static_cast<int>(scheme) << " page "
                                            << static_cast<int>(page) << " ratio " << ratio;
            }
        }
    }
}

TEST_F(OnboardingFlowTest, DuringThePageSlideTheGlowRunsOnUnderBothPages) {
    const QImage welcome = backdrop(*flow);
    const QImage mission = backdrop(*makeFlow(OnboardingPage::mission));
    flow->show();
    QTest::mouseClick(button("onboarding.next"), Qt::LeftButton);
    // The glow leaves from the picture it showed and cross-fades to the next page's.
    EXPECT_EQ(backdrop(*flow), welcome);
    for (int frame = 0; frame < 6; ++frame) {
        elapse(16ms);
        // Along the top, above both pages' contents, the leaving page's picture and the coming
        // page let the glow through: no two neighbouring pixels differ by more than the grain.
        const QImage shown = flow->grab().toImage();
        const int y = 8;
        for (int x = 1; x < shown.width(); ++x) {
            ASSERT_LE(channelDistance(shown.pixel(x - 1, y), shown.pixel(x, y)), 3)
                << "frame " << frame << " x " << x;
        }
        const QRgb corner = backdrop(*flow).pixel(kOnboardingSize.width() - 1, 0);
        const QRgb from = welcome.pixel(kOnboardingSize.width() - 1, 0);
        const QRgb to = mission.pixel(kOnboardingSize.width() - 1, 0);
        EXPECT_GE(qRed(corner), std::min(qRed(from), qRed(to)) - 1) << frame;
        EXPECT_LE(qRed(corner), std::max(qRed(from), qRed(to)) + 1) << frame;
    }
    elapse(1s);
    EXPECT_EQ(backdrop(*flow), mission);
}

TEST_F(OnboardingFlowTest, TheGlowFollowsTheCornerOnResizeAndTheAppearanceWhenItChanges) {
    const QImage small = backdrop(*flow);
    flow->resize(900, 700);
    const QImage large = backdrop(*flow);
    // The same glow from the trailing corner; the wider window's extra space is plain.
    EXPECT_EQ(large.copy(900 - 680, 0, 680, 560), small);
    EXPECT_EQ(large.pixel(0, 699), large.pixel(0, 0));

    flow->resize(kOnboardingSize);
    flow->setPalette(designPalette(ColorScheme::dark));
    auto dark = makeFlow(OnboardingPage::welcome);
    dark->setPalette(designPalette(ColorScheme::dark));
    EXPECT_EQ(backdrop(*flow), backdrop(*dark));
    EXPECT_NE(backdrop(*flow), small);
}

// In a right-to-left layout the trailing corner is the left one: the glow and the dots are the
// mirror image.
TEST_F(OnboardingFlowTest, TheGlowAndThePageDotsFollowTheReadingDirection) {
    const QImage leftToRight = backdrop(*flow);
    auto mirrored = makeFlow(OnboardingPage::welcome);
    mirrored->setLayoutDirection(Qt::RightToLeft);
    // The top row: above every page's contents, the backdrop alone.
    const QImage rightToLeft = backdrop(*mirrored);
    EXPECT_EQ(rightToLeft.copy(0, 0, rightToLeft.width(), 1),
              leftToRight.copy(0, 0, leftToRight.width(), 1).mirrored(true, false));
    EXPECT_NE(rightToLeft.pixel(0, 0), rightToLeft.pixel(rightToLeft.width() - 1, 0));
    // The page dots read the same way: the first page's wide dot leads.
    const auto leadingHalfIsDarker = [](QWidget* dots, bool rightToLeft) {
        const QImage image = dots->grab().toImage();
        const int half = image.width() / 2;
        qint64 left = 0;
        qint64 right = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < half; ++x) {
                left += qGray(image.pixel(x, y));
                right += qGray(image.pixel(image.width() - 1 - x, y));
            }
        }
        return rightToLeft ? right < left : left < right;
    };
    EXPECT_TRUE(leadingHalfIsDarker(part("onboarding.dots"), false));
    EXPECT_TRUE(leadingHalfIsDarker(
        mirrored->findChild<QWidget*>(QStringLiteral("onboarding.dots")), true));
}

TEST_F(OnboardingFlowTest, UnderReduceMotionPagesSwitchAtOnceAndTheGlowStaysPut) {
    ReduceMotion::setOverride(true);
    flow->show();
    QTest::mouseClick(button("onboarding.next"), Qt::LeftButton);
    QTest::mouseClick(button("onboarding.next"), Qt::LeftButton);
    EXPECT_EQ(pageName(), QStringLiteral("onboarding.permission"));
    EXPECT_EQ(flow->currentPage()->graphicsEffect(), nullptr);
    EXPECT_DOUBLE_EQ(flow->glowShift(), 0);
    // The picture rests on its last frame.
    auto* demo = part<FullDiskAccessDemoView>("onboarding.demo");
    EXPECT_EQ(demo->model().frame(), DemoFrame::hold);
    EXPECT_EQ(kit.state.timers.activeTimers(), 1u);  // the access poll alone
}

TEST_F(OnboardingFlowTest, ThePermissionPageFollowsTheProbeAndReturnOpensTheSettings) {
    flow->show();
    flow->viewModel().advance(+2);
    auto* actions = part("onboarding.permission.actions");
    EXPECT_TRUE(actions->isVisible());
    EXPECT_FALSE(part("onboarding.permission.granted")->isVisible());
    EXPECT_EQ(part<QLabel>("onboarding.permission.title")->text(),
              QStringLiteral("One permission, then we're done"));

    // Return is the window's default action: the window must be the active one.
    QApplication::setActiveWindow(flow.get());
    QTest::keyClick(flow->currentPage(), Qt::Key_Return);
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 1u);
    EXPECT_EQ(button("onboarding.permission.openSettings")->text(),
              QStringLiteral("Reopen Settings"));
    EXPECT_TRUE(part("onboarding.permission.revealAgain")->isVisible());
    EXPECT_FALSE(part("onboarding.permission.hint")->isVisible());

    access->granted = true;
    elapse(1s);
    EXPECT_FALSE(actions->isVisible());
    EXPECT_TRUE(part("onboarding.permission.granted")->isVisible());
    EXPECT_EQ(part<QLabel>("onboarding.permission.title")->text(),
              QStringLiteral("Permission granted"));
    // Return does nothing without the action row.
    QTest::keyClick(flow->currentPage(), Qt::Key_Return);
    EXPECT_EQ(kit.desktop.workspace.opened.size(), 1u);
    elapse(800ms);
    EXPECT_EQ(pageName(), QStringLiteral("onboarding.ready"));
    EXPECT_EQ(part<QLabel>("onboarding.ready.title")->text(), QStringLiteral("You're ready"));
}

TEST_F(OnboardingFlowTest, TheFirstShowingOfTheClosingPageRainsOnceAndLaterOnesCarryNoLayer) {
    flow->show();
    flow->viewModel().advance(+3);
    auto* confetti = flow->currentPage()->findChild<ConfettiView*>();
    ASSERT_NE(confetti, nullptr);
    const int batches = confetti->generation();
    elapse(350ms);
    EXPECT_TRUE(confetti->trigger());
    EXPECT_EQ(confetti->generation(), batches + 1);
    EXPECT_TRUE(kit.state.system.defaults.boolean("Sorvane.HasSeenWelcomeConfetti").valueOr(false));

    flow->viewModel().advance(-1);
    flow->viewModel().advance(+1);
    EXPECT_EQ(flow->currentPage()->findChild<ConfettiView*>(), nullptr);
}

}  // namespace
}  // namespace sorvane::ui

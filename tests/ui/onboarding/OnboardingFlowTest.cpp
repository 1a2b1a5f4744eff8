#include "ui/onboarding/OnboardingFlow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "support/FakeFullDiskAccess.h"
#include "support/WindowTestKit.h"
#include "ui/design/ConfettiView.h"
#include "ui/onboarding/FullDiskAccessDemoView.h"
#include "ui/onboarding/OnboardingScenes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using namespace std::chrono_literals;

class OnboardingFlowTest : public test::WidgetTest {
protected:
    void SetUp() override {
        test::WidgetTest::SetUp();
        auto viewModel = std::make_unique<OnboardingViewModel>(
            OnboardingViewModel::Services::from(kit.services()), access);
        flow = std::make_unique<OnboardingFlow>(std::move(viewModel));
        flow->resize(kOnboardingSize);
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

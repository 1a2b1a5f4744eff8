/*
 * Checks design widgets and transitions. Labels and link buttons must take the new scheme's
 * colours once an appearance change has been delivered. ProminentButton size hints must grow with
 * large mode and with a symbol. mixLooks must blend two TransitionLook values by progress, holding
 * opacity at 1 past the end. EnterTransition and playExit run on the test clock, which is advanced
 * by hand: the entrance must end at the default look with its effect disabled, and the exit image
 * must delete itself.
 */
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "ui/design/Easing.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Metrics.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Transition.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

TEST_F(WidgetTest, LabelsAndLinksFollowTheAppearanceWhenItChanges) {
    QWidget window;
    QLabel* primary = textLabel(QStringLiteral("Title"), 13, QFont::Bold);
    // The tags here let the check below see that the text is shown as plain text.
    QLabel* secondary =
        textLabel(QStringLiteral("<b>Detail</b>"), 13, QFont::Normal, LabelTone::secondary);
    auto* quiet = new LinkButton(QStringLiteral("Skip"), LinkButton::Tone::secondary);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* widget : std::initializer_list<QWidget*>{primary, secondary, quiet}) {
        layout->addWidget(widget);
    }
    window.show();
    // Text is never markup.
    EXPECT_EQ(secondary->textFormat(), Qt::PlainText);
    // The window hears of a new appearance in a later turn.
    const auto expectScheme = [&](ColorScheme scheme) {
        applyAppearance(*qApp, scheme);
        // Flushing the posted events delivers the change before the colours are compared; without
        // it they would still be the old scheme's.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(primary->palette().color(QPalette::WindowText),
                  designPalette(scheme).color(QPalette::WindowText));
        EXPECT_EQ(secondary->palette().color(QPalette::WindowText),
                  schemeColors(scheme).secondaryLabel);
        EXPECT_EQ(quiet->inkColor(), schemeColors(scheme).secondaryLabel);
    };
    // Dark is tested first, so the light check follows a real change and the appearance ends as
    // light.
    expectScheme(ColorScheme::dark);
    expectScheme(ColorScheme::light);
}

TEST_F(WidgetTest, ALargeProminentButtonWithASymbolGrowsAroundItsLabel) {
    ProminentButton plain(QStringLiteral("Open Settings"));
    ProminentButton large(QStringLiteral("Open Settings"));
    large.setLarge(true);
    ProminentButton withSymbol(QStringLiteral("Open Settings"));
    withSymbol.setLarge(true);
    withSymbol.setSymbol(Symbol("gear"));
    // Large mode grows both dimensions; a symbol adds width only.
    EXPECT_GT(large.sizeHint().height(), plain.sizeHint().height());
    EXPECT_GT(large.sizeHint().width(), plain.sizeHint().width());
    EXPECT_GT(withSymbol.sizeHint().width(), large.sizeHint().width());
    EXPECT_EQ(withSymbol.sizeHint().height(), large.sizeHint().height());

    // A label style of its own is what the button paints and measures; the padding stays large.
    ProminentButton styled(QStringLiteral("Open Settings"));
    // The expected height adds the truncated difference between the large and normal vertical
    // padding once on each side, so the custom style must leave the padding large.
    styled.setLabelStyle(kProminentButton.fontSize, QFont::DemiBold);
    styled.setLarge(true);
    EXPECT_EQ(styled.font().weight(), QFont::DemiBold);
    EXPECT_EQ(styled.font().pointSizeF(), plain.font().pointSizeF());
    EXPECT_EQ(
        styled.sizeHint().height(),
        plain.sizeHint().height() + 2 * static_cast<int>(kProminentButton.largeVerticalPadding -
                                                         kProminentButton.verticalPadding));
}

TEST(TransitionLookTest, LooksMixAlongTheProgressAndOpacityStaysInRange) {
    // Here the look starts with opacity 0, offset 48 and scale 0.98. At 0.5 each value is halfway
    // to the default: opacity 0.5, x 24, scale 0.99.
    const TransitionLook from{0, QPointF(48, 0), 0.98};
    EXPECT_EQ(mixLooks(from, {}, 0), from);
    EXPECT_EQ(mixLooks(from, {}, 1), TransitionLook{});
    const TransitionLook half = mixLooks(from, {}, 0.5);
    EXPECT_DOUBLE_EQ(half.opacity, 0.5);
    EXPECT_DOUBLE_EQ(half.offset.x(), 24);
    EXPECT_DOUBLE_EQ(half.scale, 0.99);
    // A spring passing its end moves on but never makes anything more than opaque.
    const TransitionLook over = mixLooks(from, {}, 1.1);
    EXPECT_DOUBLE_EQ(over.opacity, 1);
    EXPECT_LT(over.offset.x(), 0);
}

TEST_F(WidgetTest, AnEntranceEndsPlainAndALeavingImageGoesAwayByItself) {
    QWidget parent;
    parent.resize(200, 200);
    auto* entering = new QWidget(&parent);
    auto* leaving = new QWidget(&parent);
    leaving->setGeometry(0, 0, 100, 100);
    parent.show();

    EnterTransition* effect =
        EnterTransition::play(entering, {0, QPointF(0, -6), 1}, Timing::easeOut(0.4));
    EXPECT_DOUBLE_EQ(effect->look().opacity, 0);
    // The transition runs only as the test clock advances. Halfway, it is partly visible and still
    // enabled; at the full 0.4 it reaches the default look and disables itself.
    clock().advance(0.2);
    EXPECT_GT(effect->look().opacity, 0);
    EXPECT_TRUE(effect->isEnabled());
    clock().advance(0.2);
    EXPECT_EQ(effect->look(), TransitionLook{});
    EXPECT_FALSE(effect->isEnabled());

    // QPointer turns null once the image is destroyed. Deleting the leaving widget first shows
    // that the image stands on its own, keeping the widget's geometry.
    QPointer<QWidget> image = playExit(leaving, {0, QPointF(-48, 0), 1}, Timing::easeInOut(0.3));
    delete leaving;
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->geometry(), QRect(0, 0, 100, 100));
    clock().advance(0.35);
    // After 0.35 the 0.3 exit is over. The image is removed by deferred deletion, so those events
    // must be sent before the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(image.isNull());
}

}  // namespace
}  // namespace sorvane::ui

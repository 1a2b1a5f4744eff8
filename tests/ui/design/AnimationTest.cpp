/*
 * Tests the animated design components against the animation clock. Each component subscribes to
 * the clock for frames while it animates or loops on screen, and the clock runs only while some
 * subscription or pending one-shot exists. The tests check that reduce motion shows every end
 * state at once without starting the clock. They check the timing of the donut reveal, the gauge
 * rotation, the count-up, the slice highlight and the empty state's pop, float and staggered
 * reveals, and that the clock stops once everything settles or hides.
 */
#include <QAccessible>
#include <QVBoxLayout>
#include <memory>

#include "ui/design/AnimationClock.h"
#include "ui/design/CountUpBytes.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/Palette.h"
#include "ui/design/ScanningGauge.h"
#include "ui/design/StaggeredReveal.h"
#include "ui/design/StorageDonut.h"
#include "ui/design/SuccessMedal.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

// One of each animated component, in one window.
struct Components {
    QWidget window;
    StorageDonut* donut;
    ScanningGauge* gauge;
    CountUpBytes* count;
    SuccessMedal* medal;
    EmptyStateView* empty;

    Components() {
        // The layout reparents each widget to the window, so the window deletes them and the raw
        // pointers stay valid while it lives.
        auto* layout = new QVBoxLayout(&window);
        donut = new StorageDonut({{"used", 3, Palette::blue(), "Used", "3 GB"},
                                  {"free", 1, Palette::green(), "Free", "1 GB"}},
                                 13, 0.008);
        donut->setFixedSize(120, 120);
        // A value of 0.4 is read out as "40 percent".
        gauge = new ScanningGauge(0.4, Palette::brand(), QStringLiteral("SCANNING"));
        gauge->setFixedSize(150, 150);
        count = new CountUpBytes(5'000'000);
        medal = new SuccessMedal(Palette::green(), 64);
        empty = new EmptyStateView(
            QStringLiteral("No files"), "doc", QStringLiteral("None."), [] {},
            QStringLiteral("Go"));
        for (QWidget* w : std::initializer_list<QWidget*>{donut, gauge, count, medal, empty}) {
            layout->addWidget(w);
        }
        window.resize(400, 900);
    }
};

TEST_F(WidgetTest, UnderReduceMotionEveryComponentShowsItsEndStateAtOnce) {
    ReduceMotion::setOverride(true);
    Components c;
    c.window.show();
    EXPECT_EQ(c.donut->reveal(), 1);
    EXPECT_EQ(c.gauge->rotation(), 0);
    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(c.gauge);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->childCount(), 0);  // one element
    EXPECT_EQ(gauge->text(QAccessible::Name), QStringLiteral("SCANNING"));
    // The gauge exposes a single accessible element with no children, carrying both its label and
    // its value.
    EXPECT_EQ(gauge->text(QAccessible::Value), QStringLiteral("40 percent"));
    EXPECT_EQ(c.count->shown(), 5'000'000);
    EXPECT_EQ(c.count->text(), QStringLiteral("5 MB"));
    EXPECT_EQ(c.medal->look().scale, 1);
    EXPECT_EQ(c.medal->look().opacity, 1);
    EXPECT_EQ(c.empty->badgeLook().scale, 1);
    EXPECT_EQ(c.empty->badgeLook().offsetY, 0);
    for (StaggeredReveal* reveal : c.empty->reveals()) {
        EXPECT_EQ(reveal->look().opacity, 1);
        EXPECT_EQ(reveal->look().offset, 0);
    }
    // Nothing moves, so nothing asks for frames.
    EXPECT_FALSE(clock().isRunning());
    // Under reduce motion, a new target and a new highlight apply at once and still leave the
    // clock stopped.
    c.count->setBytes(7'000'000);
    c.donut->setHighlightedID(QStringLiteral("free"));
    EXPECT_EQ(c.count->text(), QStringLiteral("7 MB"));
    // The highlighted slice stays at full opacity and the other drops to 0.22.
    EXPECT_EQ(c.donut->sliceOpacities(), (std::vector<double>{0.22, 1}));
    EXPECT_FALSE(clock().isRunning());
}

TEST_F(WidgetTest, TheClockRunsWhileSomethingAnimatesAndStopsAfterwards) {
    auto donut = std::make_unique<StorageDonut>(
        std::vector<StorageDonut::Segment>{{"a", 1, Palette::blue(), "A", "1"}}, 13, 0.008);
    donut->resize(100, 100);
    EXPECT_FALSE(clock().isRunning());
    donut->show();
    // Showing the donut starts its reveal at 0 and starts the clock.
    EXPECT_EQ(donut->reveal(), 0);
    EXPECT_TRUE(clock().isRunning());
    clock().advance(0.35);
    // Half of the 0.7 s reveal already shows more than half.
    EXPECT_GT(donut->reveal(), 0.5);  // ease-out: more than half way at half time
    EXPECT_LT(donut->reveal(), 1);
    clock().advance(0.35);
    EXPECT_EQ(donut->reveal(), 1);
    EXPECT_FALSE(clock().isRunning());

    // A looping animation keeps the clock until its widget leaves the screen.
    ScanningGauge gauge(0.2, Palette::brand(), QStringLiteral("SCANNING"));
    gauge.resize(150, 150);
    gauge.show();
    clock().advance(1.25);
    EXPECT_DOUBLE_EQ(gauge.rotation(), 90);
    EXPECT_TRUE(clock().isRunning());
    gauge.hide();
    // Hiding the gauge drops its frame subscription, and with none left the clock stops.
    EXPECT_FALSE(clock().isRunning());
}

TEST_F(WidgetTest, TheRealClockUsesOneTimerThatStopsWhenIdle) {
    AnimationClock clock;  // real time
    {
        auto subscription = clock.onFrames([] {});
        auto other = clock.onFrames([] {});
        EXPECT_TRUE(clock.isRunning());
        // With one subscription left, the timer keeps running; it stops only after the other is
        // destroyed at the end of the scope.
        subscription.reset();
        EXPECT_TRUE(clock.isRunning());
    }
    EXPECT_FALSE(clock.isRunning());
    auto task = clock.after(0.5, [] {});
    EXPECT_TRUE(clock.isRunning());  // a pending one-shot keeps the timer until it runs
    task.reset();
    EXPECT_FALSE(clock.isRunning());
}

TEST_F(WidgetTest, CountUpContinuesFromTheValueOnScreen) {
    CountUpBytes count(1000);
    count.show();
    EXPECT_EQ(count.shown(), 0);
    EXPECT_EQ(count.text(), QStringLiteral("Zero KB"));
    clock().advance(0.2);
    const double midway = count.shown();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    // Retargeting mid-count starts from the value on screen; 0.55 s after the retarget it lands
    // exactly on 3000.
    count.setBytes(3000);
    EXPECT_DOUBLE_EQ(count.shown(), midway);  // no jump back to zero or to the old target
    clock().advance(0.3);
    EXPECT_GT(count.shown(), midway);
    clock().advance(0.25);
    EXPECT_EQ(count.shown(), 3000);
    EXPECT_EQ(count.text(), QStringLiteral("3 KB"));
    EXPECT_FALSE(clock().isRunning());

    // A negative target counts down to zero and shows as zero.
    count.setBytes(-20);
    clock().advance(0.55);
    EXPECT_EQ(count.text(), QStringLiteral("Zero KB"));
}

TEST_F(WidgetTest, HighlightingFadesTheOtherSlicesAndAnUnknownIdDimsThemAll) {
    StorageDonut donut({{"a", 1, Palette::blue(), "A", "1"}, {"b", 1, Palette::green(), "B", "1"}},
                       13, 0.008);
    donut.resize(100, 100);
    donut.show();
    // Lets the reveal finish first, so only the highlight fade is timed.
    clock().advance(1);
    donut.setHighlightedID(QStringLiteral("a"));
    // Halfway through the 0.16 s fade, the other slice sits between 0.22 and 1.
    clock().advance(0.08);
    const std::vector<double> midway = donut.sliceOpacities();
    EXPECT_EQ(midway[0], 1);
    EXPECT_GT(midway[1], 0.22);
    EXPECT_LT(midway[1], 1);
    clock().advance(0.08);
    EXPECT_EQ(donut.sliceOpacities(), (std::vector<double>{1, 0.22}));
    // An ID that matches no slice dims every slice.
    donut.setHighlightedID(QStringLiteral("missing"));
    clock().advance(0.2);
    EXPECT_EQ(donut.sliceOpacities(), (std::vector<double>{0.22, 0.22}));
    EXPECT_FALSE(clock().isRunning());
}

TEST_F(WidgetTest, EmptyStatePopsFloatsAndRevealsItsTextsInTurn) {
    EmptyStateView view(
        QStringLiteral("No files"), "doc", QStringLiteral("None."), [] {}, QStringLiteral("Go"));
    view.resize(400, 400);
    view.show();
    EXPECT_EQ(view.badgeLook().scale, 0.8);
    const QList<StaggeredReveal*> reveals = view.reveals();
    ASSERT_EQ(reveals.size(), 3);
    clock().advance(0.12);
    EXPECT_GT(reveals[0]->look().opacity, 0);
    EXPECT_GT(reveals[1]->look().opacity, 0);
    // The reveals start in turn, so by 0.12 s only the first two have begun.
    EXPECT_EQ(reveals[2]->look().opacity, 0);  // starts at 0.16
    clock().advance(0.32);                     // 0.44 s: all in
    for (StaggeredReveal* reveal : reveals) EXPECT_EQ(reveal->look().opacity, 1);
    clock().advance(2.4 - 0.44);
    // At 2.4 s the badge has floated up 5 and its pop has settled to full scale; the float keeps
    // looping, so the clock keeps running.
    EXPECT_NEAR(view.badgeLook().offsetY, -5, 1e-6);
    EXPECT_NEAR(view.badgeLook().scale, 1, 1e-3);
    EXPECT_TRUE(clock().isRunning());  // the float goes on while shown
    // New texts on a view that stays on screen do not replay the pop or the reveal.
    view.setTitle(QStringLiteral("Still nothing"));
    view.setDescription(
        QStringLiteral("A longer explanation that has to wrap onto a second line "
                       "because it is wider than the limit."));
    EXPECT_NEAR(view.badgeLook().scale, 1, 1e-3);
    for (StaggeredReveal* reveal : reveals) EXPECT_EQ(reveal->look().opacity, 1);
    view.hide();
    // Hiding the view ends its looping float and stops the clock.
    EXPECT_FALSE(clock().isRunning());
}

}  // namespace
}  // namespace sorvane::ui

/*
 * Tests the two busy indicators. First it checks the pure functions that map an optional elapsed
 * time to the bar segment's start and to the spinner's brightest spoke. Then it checks that both
 * widgets, driven by the shared test clock, move only while shown, keep the clock running only
 * then, and rest at their still positions under ReduceMotion.
 */
#include "ui/design/IndeterminateBar.h"

#include <QAccessible>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/ReduceMotion.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

// The segment travels 1 + segmentFraction, from fully off the left edge (-segmentFraction) to the
// right edge, in 1.4 s. An empty elapsed time centres it. At 1.9 s the cycle has wrapped, so it
// sits where it sat at 0.5 s.
TEST(IndeterminateBarPhaseTest, TheSegmentSlidesAcrossOverAndOverAndRestsInTheMiddleWhenStill) {
    const IndeterminateBarMetrics& m = kIndeterminateBar;
    const struct {
        std::optional<double> elapsed;
        double segmentStart;
    } cases[] = {
        {std::nullopt, (1 - m.segmentFraction) / 2},
        {0, -m.segmentFraction},
        {0.25, -m.segmentFraction + 0.25 / 1.4 * (1 + m.segmentFraction)},
        {1.4 + 0.5, -m.segmentFraction + 0.5 / 1.4 * (1 + m.segmentFraction)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(indeterminateSegmentStart(c.elapsed), c.segmentStart, 1e-9)
            << c.elapsed.value_or(-1);
    }
}

// The brightest spoke is the number of whole spoke steps (period / spokes) elapsed, wrapped by
// spokes. For example, 1.5 steps gives 1, and two full periods plus 3.5 steps gives 3. An empty
// time gives 0.
TEST(ActivitySpokeTest, TheBrightestSpokeGoesRoundOncePerPeriod) {
    const ActivityIndicatorMetrics& m = kActivityIndicator;
    const struct {
        std::optional<double> elapsed;
        int spoke;
    } cases[] = {
        {std::nullopt, 0},
        {0, 0},
        {m.period / m.spokes * 1.5, 1},
        {m.period * 2 + m.period / m.spokes * 3.5, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(activitySpoke(c.elapsed), c.spoke) << c.elapsed.value_or(-1);
    }
}

TEST_F(WidgetTest, IndicatorsMoveOnTheClockOnlyWhileShownAndStandStillUnderReduceMotion) {
    QWidget window;
    auto* spinner = new ActivityIndicator(ControlSize::small, std::nullopt, &window);
    auto* bar = new IndeterminateBar(std::nullopt, &window);
    window.show();
    const double restingStart = bar->segmentStart();
    // Advances 2.5 spoke steps, so the spinner lands on spoke 2, and the bar must have left its
    // resting place.
    clock().advance(kActivityIndicator.period / kActivityIndicator.spokes * 2.5);
    EXPECT_EQ(spinner->brightestSpoke(), 2);
    EXPECT_NE(bar->segmentStart(), restingStart);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spinner)->role(), QAccessible::ProgressBar);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::ProgressBar);

    // A shown indicator keeps the shared clock ticking.
    EXPECT_TRUE(clock().isRunning());
    // Hidden, nothing keeps the clock running for them.
    window.hide();
    EXPECT_FALSE(clock().isRunning());

    // With motion reduced, advancing the clock leaves the spinner on spoke 0 and the bar at the
    // centred start used when elapsed is empty.
    ReduceMotion::setOverride(true);
    window.show();
    clock().advance(0.5);
    EXPECT_EQ(spinner->brightestSpoke(), 0);
    EXPECT_EQ(bar->segmentStart(), indeterminateSegmentStart(std::nullopt));
}

}  // namespace
}  // namespace sorvane::ui

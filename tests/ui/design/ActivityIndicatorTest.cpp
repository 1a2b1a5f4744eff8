/*
 * Tests the activity indicator's phase function and the busy indicator widget built on it. The
 * phase gives a spoke turn that repeats every second and a segment that slides from off the left
 * edge across the track every 1.4 s, resting centered when no time is given. The widget reads its
 * phase from the test clock and stays at the resting phase under reduce motion.
 */
#include "ui/design/ActivityIndicator.h"

#include <QAccessible>

#include "ui/design/ReduceMotion.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

TEST(ActivityIndicatorPhaseTest, TheSpokeTurnsAndTheSegmentSlidesAcrossOverAndOver) {
    const ActivityIndicatorMetrics& m = kActivityIndicator;
    const struct {
        std::optional<double> elapsed;
        double turn;
        double segmentStart;
    } cases[] = {
        // Not moving: the segment rests in the middle.
        {std::nullopt, 0, (1 - m.segmentFraction) / 2},
        {0, 0, -m.segmentFraction},
        {0.25, 0.25, -m.segmentFraction + 0.25 / 1.4 * (1 + m.segmentFraction)},
        {1.0, 0, -m.segmentFraction + 1.0 / 1.4 * (1 + m.segmentFraction)},
        {1.4 + 0.5, 0.9, -m.segmentFraction + 0.5 / 1.4 * (1 + m.segmentFraction)},
    };
    for (const auto& c : cases) {
        const ActivityPhase phase = activityPhase(c.elapsed);
        // value_or(-1) labels the resting case in failure output.
        EXPECT_NEAR(phase.turn, c.turn, 1e-9) << c.elapsed.value_or(-1);
        EXPECT_NEAR(phase.segmentStart, c.segmentStart, 1e-9) << c.elapsed.value_or(-1);
    }
}

TEST_F(WidgetTest, AnIndicatorMovesOnTheClockAndStandsStillUnderReduceMotion) {
    BusyIndicator spinner(BusyIndicator::Kind::spinner);
    spinner.show();
    clock().advance(0.25);
    EXPECT_NEAR(spinner.phase().turn, 0.25, 1e-9);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&spinner)->role(), QAccessible::ProgressBar);

    ReduceMotion::setOverride(true);
    BusyIndicator bar(BusyIndicator::Kind::bar);
    bar.show();
    clock().advance(0.5);
    // Under reduce motion, the clock's advance leaves the bar at the resting, centered segment.
    EXPECT_EQ(bar.phase().segmentStart, activityPhase(std::nullopt).segmentStart);
}

}  // namespace
}  // namespace sorvane::ui

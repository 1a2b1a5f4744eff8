/*
 * Tests the geometry and look functions behind the progress and reveal pieces. These cover donut
 * slices and their reveal and highlight, linear bar widths, the gauge's percent, arc and spin,
 * byte roll text, staggered reveals, and the medal and empty-state badge pop. Each function is
 * pure: it takes values or an elapsed time and a reduce-motion flag, so cases are traced by number
 * with no widgets or clock.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "ui/design/ByteRoll.h"
#include "ui/design/DonutGeometry.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/GaugeGeometry.h"
#include "ui/design/LinearProgressBar.h"
#include "ui/design/StaggeredReveal.h"
#include "ui/design/SuccessMedal.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// Takes the values by value so the brace lists in the cases bind to it.
std::vector<DonutArc> arcs(std::vector<double> values, double gap) {
    return donutArcs(values, gap);
}

// Arcs are fractions of a turn. Each slice starts at the running sum of shares and ends one gap
// before the next slice, never before its own start. For example, {3, 1} gives shares 0.75 and
// 0.25, so the arcs are [0, 0.742] and [0.75, 0.992]. A lone slice gets the full ring with no gap.
TEST(DonutGeometryTest, SlicesTakeTheirShareLessTheGapAtTheirEnd) {
    struct Case {
        const char* name;
        std::vector<double> values;
        double gap;
        std::vector<DonutArc> expected;
    };
    const std::vector<Case> cases = {
        {"one slice is a full ring without gap", {5}, 0.008, {{0, 1}}},
        {"three and one", {3, 1}, 0.008, {{0, 0.742}, {0.75, 0.992}}},
        {"all zero draws nothing", {0, 0, 0}, 0.008, {{0, 0}, {0, 0}, {0, 0}}},
        {"a slice narrower than the gap shrinks to nothing",
         {0.5, 0.004, 0.496},
         0.008,
         {{0, 0.492}, {0.5, 0.5}, {0.504, 0.992}}},
        {"no slices", {}, 0.008, {}},
    };
    for (const Case& c : cases) {
        const std::vector<DonutArc> got = arcs(c.values, c.gap);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].start, c.expected[i].start, 1e-9) << c.name << " #" << i;
            EXPECT_NEAR(got[i].end, c.expected[i].end, 1e-9) << c.name << " #" << i;
        }
    }
}

TEST(DonutGeometryTest, RevealScalesEveryArcFromTwelveAndHighlightDimsTheOthers) {
    // Revealing scales both ends from 0, the twelve o'clock point, by progress: 0.75 × 0.5 = 0.375
    // and 0.992 × 0.5 = 0.496.
    EXPECT_EQ(revealedArc({0.75, 0.992}, 0.5), (DonutArc{0.375, 0.496}));
    EXPECT_EQ(revealedArc({0.75, 0.992}, 0), (DonutArc{0, 0}));
    EXPECT_EQ(donutSliceOpacity("a", std::nullopt, 0.22), 1.0);
    EXPECT_EQ(donutSliceOpacity("a", QString("a"), 0.22), 1.0);
    EXPECT_EQ(donutSliceOpacity("b", QString("a"), 0.22), 0.22);
    // A highlight naming no existing slice still dims every slice.
    EXPECT_EQ(donutSliceOpacity("a", QString("missing"), 0.22), 0.22);
}

TEST(LinearProgressTest, FillIsClampedRoundAndAMeterNeverReadsEmpty) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Only minimumFill is set, so the meter's other metrics are the type's defaults.
    constexpr LinearProgressMetrics meter{.minimumFill = 2};
    struct Case {
        double fill;
        qreal bar;    // the plain bar: nothing at 0, never narrower than its height
        qreal meter;  // never narrower than its minimum, 0 included
    };
    // The track is 224 wide and 6 high. A fill of 0.001 gives 0.224, which the plain bar raises to
    // its height of 6. A fill of 0.02 gives 4.48, which the meter keeps because it is above its
    // minimum of 2. Negative and NaN fills act as 0, and fills over 1 are capped at 224.
    for (const Case& c :
         {Case{0, 0, 2}, Case{-0.3, 0, 2}, Case{nan, 0, 2}, Case{0.001, 6, 2}, Case{0.02, 6, 4.48},
          Case{0.5, 112, 112}, Case{1, 224, 224}, Case{1.4, 224, 224}}) {
        SCOPED_TRACE(c.fill);
        EXPECT_DOUBLE_EQ(linearProgressFillWidth(224, 6, c.fill, kLinearProgress), c.bar);
        EXPECT_DOUBLE_EQ(linearProgressFillWidth(224, 6, c.fill, meter), c.meter);
    }
}

TEST(GaugeGeometryTest, WholePercentAndArc) {
    struct Case {
        double progress;
        int percent;
        double arc;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Percent rounds halves up (0.005 gives 1, 0.125 gives 13) and is held to 0..100. The arc is
    // the progress held to [0.035, 1], so even an empty or NaN gauge shows a sliver. 0.995 already
    // reads 100 while its arc stays short of full.
    for (const Case& c :
         {Case{0, 0, 0.035}, Case{0.004, 0, 0.035}, Case{0.005, 1, 0.035}, Case{0.125, 13, 0.125},
          Case{0.5, 50, 0.5}, Case{0.995, 100, 0.995}, Case{0.9994, 100, 0.9994}, Case{1, 100, 1},
          Case{1.3, 100, 1}, Case{-0.2, 0, 0.035}, Case{nan, 0, 0.035}}) {
        EXPECT_EQ(gaugePercent(c.progress), c.percent) << c.progress;
        EXPECT_DOUBLE_EQ(gaugeArcFraction(c.progress), c.arc) << c.progress;
    }
}

TEST(GaugeGeometryTest, SpinTurnsOnceEveryFiveSecondsAndStaysAtTwelveWhenStill) {
    // One turn is 5 s, so 1.25 s gives 90 degrees, and 6.25 s wraps back to the same 90.
    EXPECT_EQ(gaugeRotation(std::nullopt), 0);
    EXPECT_DOUBLE_EQ(gaugeRotation(1.25), 90);
    EXPECT_DOUBLE_EQ(gaugeRotation(6.25), 90);
}

TEST(ByteRollTest, TextOfTheValueOnScreen) {
    struct Case {
        double value;
        const char* text;
    };
    // Negative, sub-one and NaN values read "Zero KB", and 1.99 is shown as 1 byte, not rounded
    // up. 1234567.8 uses decimal megabytes. 1e30 does not print a huge figure and comes out as
    // 9.22 EB.
    for (const Case& c :
         {Case{-5, "Zero KB"}, Case{0.9, "Zero KB"}, Case{1.99, "1 byte"},
          Case{1234567.8, "1.2 MB"}, Case{std::numeric_limits<double>::quiet_NaN(), "Zero KB"},
          Case{1e30, "9.22 EB"}}) {
        EXPECT_EQ(byteRollText(c.value).toStdString(), c.text) << c.value;
    }
}

TEST(RevealTest, StaggeredElementsStartAndFinishOnTheirDelays) {
    // Index 0, 1, 2 with base delay 0.08: fading in from 0, 0.08, 0.16; fully in at 0.28,
    // 0.36, 0.44.
    for (int index = 0; index < 3; ++index) {
        // Each element waits index × 0.08 s and then takes 0.28 s to come fully in.
        const double begin = index * 0.08, end = begin + 0.28;
        // Before its turn, an element is invisible and sits 6 away from its place.
        const RevealLook before = revealLook(index, 0.08, begin, false);
        EXPECT_EQ(before.opacity, 0) << index;
        EXPECT_EQ(before.offset, 6) << index;
        const RevealLook during = revealLook(index, 0.08, begin + 0.1, false);
        EXPECT_GT(during.opacity, 0) << index;
        EXPECT_LT(during.opacity, 1) << index;
        EXPECT_GT(during.offset, 0) << index;
        const RevealLook after = revealLook(index, 0.08, end, false);
        EXPECT_EQ(after.opacity, 1) << index;
        EXPECT_EQ(after.offset, 0) << index;
        // Under reduce motion the element is fully in place even at time 0.
        const RevealLook still = revealLook(index, 0.08, 0, true);
        EXPECT_EQ(still.opacity, 1) << index;
        EXPECT_EQ(still.offset, 0) << index;
    }
}

TEST(PopTest, MedalAndBadgePopInAndRestInPlaceUnderReduceMotion) {
    // With no elapsed time the medal is hidden, slightly shrunk to 0.92.
    const MedalLook hidden = medalLook(std::nullopt, false);
    EXPECT_EQ(hidden.scale, 0.92);
    EXPECT_EQ(hidden.opacity, 0);
    const MedalLook settled = medalLook(2.0, false);
    EXPECT_NEAR(settled.scale, 1, 0.001);
    EXPECT_NEAR(settled.opacity, 1, 0.001);
    const MedalLook still = medalLook(0, true);
    EXPECT_EQ(still.scale, 1);
    EXPECT_EQ(still.opacity, 1);

    // Before the pop starts, the badge waits shrunk to 0.8 and 5 below its place.
    const BadgeLook waiting = emptyStateBadge(std::nullopt, false);
    EXPECT_EQ(waiting.scale, 0.8);
    EXPECT_EQ(waiting.offsetY, 5);
    double peak = 0;
    for (double t = 0; t < 1; t += 0.005) peak = std::max(peak, emptyStateBadge(t, false).scale);
    EXPECT_GT(peak, 1.015);  // the pop visibly overshoots
    // The float goes from 5 below to 5 above in 2.4 s and back in the next 2.4 s.
    EXPECT_NEAR(emptyStateBadge(2.4, false).offsetY, -5, 1e-9);
    EXPECT_NEAR(emptyStateBadge(1.2, false).offsetY, 0, 1e-6);
    EXPECT_NEAR(emptyStateBadge(4.8, false).offsetY, 5, 1e-9);
    // Under reduce motion the badge is at full size and in place even 1 s in.
    const BadgeLook still2 = emptyStateBadge(1.0, true);
    EXPECT_EQ(still2.scale, 1);
    EXPECT_EQ(still2.offsetY, 0);
}

}  // namespace
}  // namespace sorvane::ui

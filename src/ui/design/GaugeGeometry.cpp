/*
 * Pure gauge maths: the percent label, the arc length and the spin angle, worked out from progress
 * or elapsed time.
 */
#include "ui/design/GaugeGeometry.h"

#include <algorithm>
#include <cmath>

namespace sorvane::ui {
namespace {
double clampedProgress(double progress) {
    // std::clamp would pass NaN through, so NaN is mapped to 0 first.
    return std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 1.0);
}
}  // namespace

int gaugePercent(double progress) {
    if (progress >= 1) return 100;
    return static_cast<int>(std::round(clampedProgress(progress) * 100));
}

double gaugeArcFraction(double progress, const GaugeMetrics& m) {
    return std::max(m.minimumArc, clampedProgress(progress));
}

double gaugeRotation(std::optional<double> elapsed, const GaugeMetrics& m) {
    if (!elapsed || *elapsed <= 0) return 0;
    // For example, 7 s with spinPeriod 5 gives fmod(1.4, 1) = 0.4, which is 144 degrees.
    return std::fmod(*elapsed / m.spinPeriod, 1.0) * 360;
}

}  // namespace sorvane::ui

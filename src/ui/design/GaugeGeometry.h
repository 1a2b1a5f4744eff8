#pragma once

#include <optional>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// The whole percent a scan gauge shows: progress × 100 rounded half away from zero below 1
// (negative and not-a-number count as 0), and 100 from 1 up.
int gaugePercent(double progress);

// The share of the circle the gauge's arc covers: progress clamped to 0…1, but never less than
// the small arc that shows even at 0.
double gaugeArcFraction(double progress, const GaugeMetrics& m = kGauge);

// The spin of the arc in degrees, `elapsed` seconds after the gauge came into view (nullopt: not
// spinning, as under reduce motion): one clockwise turn every 5 s.
double gaugeRotation(std::optional<double> elapsed, const GaugeMetrics& m = kGauge);

}  // namespace sorvane::ui

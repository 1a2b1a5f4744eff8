#pragma once

#include <QString>
#include <cstdint>

#include "viewmodel/UserText.h"

namespace sorvane {

// The resource monitor's figures that the live resources card shows (never the disk's).
struct ResourceFigures {
    // Fraction of processor time in use, 0 to 1.
    double cpuUsage = 0;
    // Bytes.
    int64_t memoryUsed = 0;
    int64_t memoryTotal = 0;
    // Used ÷ total as the monitor gives it (not clamped).
    double memoryFraction = 0;
};

// One meter of the card: its title, the fill of its bar (0 to 1) and its figure as text.
struct MeterPresentation {
    QString title;
    double fill = 0;
    TextWithValues detail;

    friend bool operator==(const MeterPresentation&, const MeterPresentation&) = default;
};

struct LiveResourcesPresentation {
    MeterPresentation processor;
    MeterPresentation memory;

    friend bool operator==(const LiveResourcesPresentation&,
                           const LiveResourcesPresentation&) = default;
};

// The card's two meters: "CPU" with the processor share, "Memory pressure use" with the memory
// in use against the physical memory.
LiveResourcesPresentation presentLiveResources(const ResourceFigures& figures);

// The share × 100, rounded half away from zero, then "%" ("13%" for 0.125); not clamped. A
// share that is not a number reads "0%".
QString processorText(double cpuUsage);
// "<used> of <total>", each in the memory style in megabytes or gigabytes ("8 GB of 16 GB"), the
// two sizes its values.
TextWithValues memoryText(int64_t used, int64_t total);
// The bar's fill: the value clamped to 0…1; not a number is 0.
double meterFill(double value);

// The card's title, and its chip's label (shown as it stands).
namespace LiveResourcesTexts {
QString title();
QString live();
}  // namespace LiveResourcesTexts

}  // namespace sorvane

#pragma once

#include <QtGlobal>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// Metrics of the tray monitor's popover and its meters.
struct MonitorPopoverMetrics {
    // The whole width, padding included.
    int width = 252;
    int padding = 14;
    int sectionSpacing = 12;
    int meterSpacing = 10;
    int meterLineSpacing = 4;
    int iconSize = 18;
    int headerSpacing = 6;
    qreal titleSize = 13;
    qreal meterLabelSize = 11;
    // The tray icon's symbol, drawn at this size.
    int traySymbolSize = 22;
};
inline constexpr MonitorPopoverMetrics kMonitorPopover{};

// A meter's bar: a faint track, and a fill that fades to the right and never reads empty.
inline constexpr LinearProgressMetrics kMonitorMeter{
    .trackRole = true, .minimumFill = 2, .fillEndOpacity = 0.65};

}  // namespace sorvane::ui

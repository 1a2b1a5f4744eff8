#pragma once

#include <QtGlobal>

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
    int barHeight = 6;
    qreal minimumFill = 2;
    qreal gradientEndOpacity = 0.65;
    // The tray icon's symbol, drawn at this size.
    int traySymbolSize = 22;
};
inline constexpr MonitorPopoverMetrics kMonitorPopover{};

}  // namespace sorvane::ui

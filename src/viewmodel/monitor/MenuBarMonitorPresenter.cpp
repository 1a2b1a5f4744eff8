/*
 * Turns the monitor's figures into the tray title and the popover's three meters. Percentages go
 * through processorText, byte pairs through the memory-style formatter, and the fixed texts come
 * from the Monitor area.
 */
#include "viewmodel/monitor/MenuBarMonitorPresenter.h"

#include <algorithm>

#include "platform/ByteCount.h"
#include "viewmodel/UserText.h"
#include "viewmodel/performance/LiveResourcesPresenter.h"

namespace sorvane {
namespace {

// Joins two byte counts as used, a slash, then total, each formatted in the memory style.
QString usedOfTotal(int64_t used, int64_t total) {
    return QString::fromStdString(formatMemoryByteCount(used) + " / " +
                                  formatMemoryByteCount(total));
}

}  // namespace

QString monitorStatusTitle(double cpuUsage) {
    return QStringLiteral(" ") + processorText(cpuUsage);
}

std::array<MonitorMeter, 3> monitorMeters(const MonitorFigures& figures) {
    // The order CPU, Memory, Disk fixes the popover's rows. The CPU detail reuses the title's
    // percentage text, without the leading space.
    return {{
        {areaText("Monitor", "CPU"), MonitorMeter::Tint::blue, figures.cpuUsage,
         processorText(figures.cpuUsage)},
        {areaText("Monitor", "Memory"), MonitorMeter::Tint::purple, figures.memoryFraction,
         usedOfTotal(figures.memoryUsed, figures.memoryTotal)},
        {areaText("Monitor", "Disk"), MonitorMeter::Tint::green, figures.diskFraction,
         usedOfTotal(figures.diskUsed, figures.diskTotal)},
    }};
}

namespace MonitorTexts {
QString title() { return areaText("Monitor", "System Monitor"); }
QString openApplication() { return areaText("Monitor", "Open Velvoro"); }
QString quitApplication() { return areaText("Monitor", "Quit Velvoro"); }
}  // namespace MonitorTexts

}  // namespace sorvane

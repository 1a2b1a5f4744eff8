#include "viewmodel/monitor/MenuBarMonitorPresenter.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/ByteCount.h"
#include "system/SystemMonitor.h"
#include "viewmodel/performance/LiveResourcesPresenter.h"

namespace sorvane {
namespace {

QString usedOfTotal(int64_t used, int64_t total) {
    return QString::fromStdString(formatMemoryByteCount(used) + " / " +
                                  formatMemoryByteCount(total));
}

}  // namespace

QString monitorStatusTitle(double cpuUsage) {
    return QStringLiteral(" ") + processorText(cpuUsage);
}

std::array<MonitorMeter, 3> monitorMeters(const MonitorFigures& figures) {
    const auto meterName = [](const char* text) {
        return QCoreApplication::translate("MenuBarMonitor", text);
    };
    return {{
        {meterName(QT_TRANSLATE_NOOP("MenuBarMonitor", "CPU")), MonitorMeter::Tint::blue,
         figures.cpuUsage, processorText(figures.cpuUsage)},
        {meterName(QT_TRANSLATE_NOOP("MenuBarMonitor", "Memory")), MonitorMeter::Tint::purple,
         SystemMonitor::usageFraction(figures.memoryUsed, figures.memoryTotal),
         usedOfTotal(figures.memoryUsed, figures.memoryTotal)},
        {meterName(QT_TRANSLATE_NOOP("MenuBarMonitor", "Disk")), MonitorMeter::Tint::green,
         SystemMonitor::usageFraction(figures.diskUsed, figures.diskTotal),
         usedOfTotal(figures.diskUsed, figures.diskTotal)},
    }};
}

}  // namespace sorvane

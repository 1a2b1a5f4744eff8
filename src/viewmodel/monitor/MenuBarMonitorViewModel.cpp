/*
 * Keeps the tray title and the popover meters in step with a shared system monitor. The
 * constructor registers the item as one observer, wires two handlers to the monitor's change
 * signal and seeds both values. popoverShown and popoverHidden add and remove a second observer,
 * and tearDown drops both. The two observing flags match each start with one stop, so the
 * monitor's observer count stays balanced.
 */
#include "viewmodel/monitor/MenuBarMonitorViewModel.h"

#include <QPointer>

namespace sorvane {

MenuBarMonitorViewModel::MenuBarMonitorViewModel(SystemMonitor& monitor, Executor& mainQueue,
                                                 QObject* parent)
    : QObject(parent),
      monitor_(monitor),
      mainQueue_(mainQueue),
      monitorChanges_(monitor.changes()) {
    itemObserving_ = true;
    monitor_.startMonitoring(kSamplingInterval);
    // The popover redraws at every figure.
    connect(&monitorChanges_, &ChangeSignal::changed, this,
            [this] { publisher_.assign(meters_, monitorMeters(figures()), Field::meters); });
    // The title follows a processor figure in a later turn, never inside the change.
    connect(&monitorChanges_, &ChangeSignal::changed, this, [this](int field) {
        if (static_cast<SystemMonitor::Field>(field) != SystemMonitor::Field::cpuUsage) return;
        // QPointer skips the task if the view model was destroyed before it ran, and
        // itemObserving_ stops title updates after tearDown.
        mainQueue_.post([self = QPointer(this)] {
            if (self && self->itemObserving_) self->updateStatusTitle();
        });
    });
    // The monitor sampled at once when this was its first observer.
    meters_ = monitorMeters(figures());
    statusTitle_ = monitorStatusTitle(monitor_.cpuUsage());
}

MenuBarMonitorViewModel::~MenuBarMonitorViewModel() { tearDown(); }

void MenuBarMonitorViewModel::popoverShown() {
    // Refuses after tearDown, so a late show cannot restart the monitor once the item has stopped
    // observing.
    if (popoverObserving_ || !itemObserving_) return;
    popoverObserving_ = true;
    monitor_.startMonitoring(kSamplingInterval);
}

void MenuBarMonitorViewModel::popoverHidden() {
    if (!popoverObserving_) return;
    popoverObserving_ = false;
    monitor_.stopMonitoring();
}

void MenuBarMonitorViewModel::tearDown() {
    // Drops the popover's observer first, then the item's. The flags make a second tearDown, or
    // the destructor's call after one, do nothing.
    popoverHidden();
    if (!itemObserving_) return;
    itemObserving_ = false;
    monitor_.stopMonitoring();
}

MonitorFigures MenuBarMonitorViewModel::figures() const {
    return {monitor_.cpuUsage(),       monitor_.memoryUsed(), monitor_.memoryTotal(),
            monitor_.memoryFraction(), monitor_.diskUsed(),   monitor_.diskTotal(),
            monitor_.diskFraction()};
}

void MenuBarMonitorViewModel::updateStatusTitle() {
    publisher_.assign(statusTitle_, monitorStatusTitle(monitor_.cpuUsage()), Field::statusTitle);
}

}  // namespace sorvane

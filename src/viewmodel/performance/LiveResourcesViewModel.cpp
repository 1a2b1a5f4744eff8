/*
 * Keeps the live card's presentation in step with the system monitor. The constructor presents the
 * current figures and subscribes to the monitor's change signal, re-presenting only on processor
 * and memory fields. appeared() and disappeared() guard on observing_, so start and stop calls to
 * the monitor stay paired. The destructor calls disappeared() to release a registration left open.
 */
#include "viewmodel/performance/LiveResourcesViewModel.h"

namespace sorvane {

LiveResourcesViewModel::LiveResourcesViewModel(SystemMonitor& monitor, QObject* parent)
    : QObject(parent), monitor_(monitor), monitorChanges_(monitor.changes()) {
    resources_ = presentLiveResources(figures());
    connect(&monitorChanges_, &ChangeSignal::changed, this, [this](int field) {
        // The disk figures are not shown.
        switch (static_cast<SystemMonitor::Field>(field)) {
            case SystemMonitor::Field::cpuUsage:
            case SystemMonitor::Field::memoryUsed:
            case SystemMonitor::Field::memoryTotal:
                present();
                break;
            case SystemMonitor::Field::diskUsed:
            case SystemMonitor::Field::diskTotal:
                break;
        }
    });
}

// Without this, destroying the view model while shown would leave the monitor started with no
// matching stop.
LiveResourcesViewModel::~LiveResourcesViewModel() { disappeared(); }

void LiveResourcesViewModel::appeared() {
    if (observing_) return;
    observing_ = true;
    monitor_.startMonitoring(kSamplingInterval);
}

void LiveResourcesViewModel::disappeared() {
    if (!observing_) return;
    observing_ = false;
    monitor_.stopMonitoring();
}

void LiveResourcesViewModel::present() {
    publisher_.assign(resources_, presentLiveResources(figures()), Field::resources);
}

ResourceFigures LiveResourcesViewModel::figures() const {
    // memoryFraction is passed through unclamped; meterFill clamps it when the meter is built.
    return {monitor_.cpuUsage(), monitor_.memoryUsed(), monitor_.memoryTotal(),
            monitor_.memoryFraction()};
}

}  // namespace sorvane

#pragma once

#include <QObject>

#include "system/SystemMonitor.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/performance/LiveResourcesPresenter.h"

namespace sorvane {

// The live resources card of the performance screen: the processor and memory meters over the
// window's one resource monitor, presented anew at each of its samples.
//
// While the card is on screen it is one observer of the monitor: appeared() registers it (the
// monitor samples every 1.5 s when this is its first observer; otherwise the first observer's
// interval stays), disappeared() deregisters it; both are paired, a repeated call does nothing,
// and a view model destroyed while registered deregisters then. The performance screen forwards
// its own appearance to the card it holds.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the monitor must outlive the view model.
class LiveResourcesViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { resources };
    // Seconds between samples when the card starts the monitor.
    static constexpr double kSamplingInterval = 1.5;

    explicit LiveResourcesViewModel(SystemMonitor& monitor, QObject* parent = nullptr);
    ~LiveResourcesViewModel() override;

    const LiveResourcesPresentation& resources() const { return resources_; }

    void appeared();
    void disappeared();

signals:
    void resourcesChanged();
    void changed();

private:
    void present();
    ResourceFigures figures() const;

    SystemMonitor& monitor_;
    ChangeSignal monitorChanges_;
    FieldPublisher<LiveResourcesViewModel, Field, 1> publisher_{
        *this, {&LiveResourcesViewModel::resourcesChanged}, &LiveResourcesViewModel::changed};
    LiveResourcesPresentation resources_;
    bool observing_ = false;
};

}  // namespace sorvane

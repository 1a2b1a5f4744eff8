#pragma once

#include <QObject>

#include "platform/Scheduling.h"

#include "state/ChangeSignal.h"
#include "state/FieldPublisher.h"
#include "system/SystemMonitor.h"
#include "viewmodel/monitor/MenuBarMonitorPresenter.h"

namespace sorvane {

// The tray monitor: the item's title and the popover's meters over the window's one resource
// monitor.
//
// The item is one observer of the monitor from creation until tearDown() (or destruction); the
// popover is one more while it shows (popoverShown() / popoverHidden(), paired, a repeated call
// does nothing). Both start it at a 2-second interval, which holds when they are its first
// observer. The title follows each processor figure in a later turn of the main queue, read from
// the monitor when it is rebuilt; the meters follow every figure.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the monitor and the main queue must outlive the view model.
class MenuBarMonitorViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { statusTitle, meters };
    static constexpr double kSamplingInterval = 2.0;

    MenuBarMonitorViewModel(SystemMonitor& monitor, Executor& mainQueue, QObject* parent = nullptr);
    ~MenuBarMonitorViewModel() override;

    const QString& statusTitle() const { return statusTitle_; }
    const std::array<MonitorMeter, 3>& meters() const { return meters_; }

    void popoverShown();
    void popoverHidden();
    // Stops following the monitor: the popover's observer and the item's go.
    void tearDown();

signals:
    void statusTitleChanged();
    void metersChanged();
    void changed();

private:
    MonitorFigures figures() const;
    void updateStatusTitle();

    SystemMonitor& monitor_;
    Executor& mainQueue_;
    ChangeSignal monitorChanges_;
    FieldPublisher<MenuBarMonitorViewModel, Field, 2> publisher_{
        *this,
        {&MenuBarMonitorViewModel::statusTitleChanged, &MenuBarMonitorViewModel::metersChanged},
        &MenuBarMonitorViewModel::changed};
    QString statusTitle_;
    std::array<MonitorMeter, 3> meters_;
    bool itemObserving_ = false;
    bool popoverObserving_ = false;
};

}  // namespace sorvane

#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "system/SystemMonitor.h"
#include "viewmodel/monitor/MenuBarMonitorViewModel.h"

class QSystemTrayIcon;

namespace sorvane::ui {

class MonitorPopover;

// The system monitor in the desktop's tray: an icon with the gauge symbol whose tool tip carries
// the processor load (a tray icon holds no text), and a click on it opens or closes the popover
// at the icon. Made while the monitor setting is on; its owner calls tearDown() before dropping
// it. `openWindow` brings the main window forward, `quit` ends the application.
class TrayMonitor final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> openWindow;
        std::function<void()> quit;
    };
    // The monitor and the main queue must outlive the tray monitor.
    TrayMonitor(SystemMonitor& monitor, Executor& mainQueue, Actions actions,
                QObject* parent = nullptr);
    ~TrayMonitor() override;

    void togglePopover();
    // Puts the icon into the desktop's tray again: a tray that came back after its panel
    // restarted holds none.
    void showAgain();
    // Closes the popover, removes the icon and stops following the monitor.
    void tearDown();

    MonitorPopover* popover() const { return popover_.get(); }
    QSystemTrayIcon* icon() const { return icon_; }
    MenuBarMonitorViewModel& viewModel() { return viewModel_; }

private:
    void updateStatusTitle();

    MenuBarMonitorViewModel viewModel_;
    Actions actions_;
    QSystemTrayIcon* icon_ = nullptr;
    std::unique_ptr<MonitorPopover> popover_;
};

}  // namespace sorvane::ui

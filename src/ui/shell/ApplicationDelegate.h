#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "viewmodel/WindowServices.h"

namespace sorvane::ui {

class SingleInstance;
class TrayMonitor;

// The application's launch and quit rules outside the window: the tray monitor kept in step with
// the setting settings::menuBarMonitor (also where the desktop's tray comes after the window, or
// comes back after its panel restarted), whether closing the last window ends the
// process (only while that setting is off, read when the question comes), the early read that
// primes the protected locations, and the hand-over of an application to uninstall that another
// start of the program sends through the single-instance socket.
//
// One delegate exists while the window application runs (instance()). Thread affinity: the main
// thread; the composition and the single instance must outlive it.
class ApplicationDelegate final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        // Brings the main window forward, showing it again when it was closed.
        std::function<void()> openMainWindow;
        // Ends the application through its normal termination path.
        std::function<void()> quit;
        // Whether the desktop has a tray; the system's answer when empty.
        std::function<bool()> trayAvailable;
    };

    // `singleInstance` may be null (the program runs without the hand-over socket).
    ApplicationDelegate(WindowServices& services, SingleInstance* singleInstance, Hooks hooks,
                        QObject* parent = nullptr);
    ~ApplicationDelegate() override;

    // The delegate of the running application, or null.
    static ApplicationDelegate* instance();

    // The launch steps the first frame waits for: the last-window rule and the hand-over.
    void applicationDidFinishLaunching();
    // The launch steps that follow the first frame: the tray monitor and priming.
    void applicationDidShowFirstFrame();
    bool shouldTerminateAfterLastWindowClosed() const;
    // Creates or removes the tray monitor to match the setting; any number of calls leave one
    // monitor while it is on and none while it is off.
    void syncMenuBarMonitor();
    // A tray appeared on the desktop (Hooks::trayAvailable now says so): with the setting on, the
    // monitor's icon goes into it, made now or shown again in a tray that came back. Before the
    // first frame this waits for the launch steps.
    void trayAppeared();
    // Hands an application bundle's path to the uninstaller: brings the window forward, keeps the
    // path for the state container and, when the container exists, tells it now. An empty path
    // only brings the window forward; a path that is not an application's, or that is not a folder
    // itself (a link), is refused with a warning in the log.
    void uninstallApp(const std::string& path);

    // Before a relaunch: gives up the single-instance socket so that the successor takes it; and
    // takes it back when nothing was started.
    void releaseSingleInstance();
    void reclaimSingleInstance();

    TrayMonitor* trayMonitor() const { return tray_.get(); }

private:
    WindowServices& services_;
    SingleInstance* singleInstance_;
    Hooks hooks_;
    std::unique_ptr<TrayMonitor> tray_;
    std::shared_ptr<FullDiskAccessManager> access_;
    bool noTrayLogged_ = false;
    bool launched_ = false;
};

}  // namespace sorvane::ui

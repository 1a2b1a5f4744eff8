/*
 * Implements the delegate's launch and quit rules on top of the window services.
 * applicationDidFinishLaunching turns off Qt's own quit-on-last-window, puts this delegate's rule
 * in its place, and routes paths from the single-instance socket to uninstallApp.
 * applicationDidShowFirstFrame marks the launch done, syncs the tray monitor and primes protected
 * locations. Until then, trayAppeared does nothing. The global gInstance points at the most
 * recently constructed delegate.
 */
#include "ui/shell/ApplicationDelegate.h"

#include <fcntl.h>
#include <QApplication>
#include <QSystemTrayIcon>

#include "platform/Settings.h"
#include "ui/monitor/TrayMonitor.h"
#include "ui/shell/SingleInstance.h"
#include "viewmodel/shell/UninstallHandOver.h"

namespace sorvane::ui {
namespace {

constexpr std::string_view kLogSource = "AppDelegate";
// Set by each constructor. A destructor clears it only while it still points at that delegate, so
// destroying an older delegate leaves a newer one in place.
ApplicationDelegate* gInstance = nullptr;

}  // namespace

ApplicationDelegate::ApplicationDelegate(WindowServices& services, SingleInstance* singleInstance,
                                         Hooks hooks, QObject* parent)
    : QObject(parent),
      services_(services),
      singleInstance_(singleInstance),
      hooks_(std::move(hooks)) {
    gInstance = this;
}

ApplicationDelegate::~ApplicationDelegate() {
    if (gInstance == this) gInstance = nullptr;
}

ApplicationDelegate* ApplicationDelegate::instance() { return gInstance; }

void ApplicationDelegate::applicationDidFinishLaunching() {
    // The question of ending is asked only when a last window closes, and answered then.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The setting is read at the moment the last window closes, so a change made since launch
    // counts. Without a quit hook, nothing ends.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] {
        if (shouldTerminateAfterLastWindowClosed() && hooks_.quit) hooks_.quit();
    });
    if (singleInstance_) {
        connect(singleInstance_, &SingleInstance::received, this,
                [this](const std::string& path) { uninstallApp(path); });
    }
}

void ApplicationDelegate::applicationDidShowFirstFrame() {
    // This is set before the sync, so trayAppeared acts from now on instead of waiting.
    launched_ = true;
    syncMenuBarMonitor();
    // The manager is kept in a member so it stays alive after this call returns.
    access_ = services_.makeFullDiskAccessManager();
    access_->primeProtectedLocations();
}

bool ApplicationDelegate::shouldTerminateAfterLastWindowClosed() const {
    return !settings::menuBarMonitor.read(services_.context().defaults());
}

void ApplicationDelegate::syncMenuBarMonitor() {
    const bool on = settings::menuBarMonitor.read(services_.context().defaults());
    if (on && !tray_) {
        const bool available = hooks_.trayAvailable ? hooks_.trayAvailable()
                                                    : QSystemTrayIcon::isSystemTrayAvailable();
        if (!available) {
            // The missing tray is logged once per delegate, though every call with the setting on
            // checks for a tray again.
            if (!noTrayLogged_) {
                noTrayLogged_ = true;
                services_.context().log().log(
                    "The desktop has no system tray, so the system monitor is not shown",
                    LogLevel::info, kLogSource);
            }
            return;
        }
        tray_ = std::make_unique<TrayMonitor>(
            services_.systemMonitor(), services_.mainQueue(),
            TrayMonitor::Actions{.openWindow = hooks_.openMainWindow, .quit = hooks_.quit});
    } else if (!on && tray_) {
        tray_->tearDown();
        tray_.reset();
    }
}

void ApplicationDelegate::trayAppeared() {
    if (!launched_) return;
    // A tray that came back gets the existing icon shown again. Otherwise the sync decides: for
    // example, a monitor left over while the setting is now off is removed.
    if (tray_ && settings::menuBarMonitor.read(services_.context().defaults())) {
        tray_->showAgain();
    } else {
        syncMenuBarMonitor();
    }
}

void ApplicationDelegate::uninstallApp(const std::string& path) {
    if (path.empty()) {
        if (hooks_.openMainWindow) hooks_.openMainWindow();
        return;
    }
    // The socket's peer is this user, but what it sends is checked as if it came from anyone.
    // A bundle is a folder of its own: a link named like one (to "/", say) is no application.
    const std::optional<std::string> accepted = acceptedAppPath(path);
    FileStatus status;
    // Follow::no examines the path itself, so a symbolic link to a folder is not a directory here
    // and is refused.
    if (!accepted ||
        services_.context().files().status(AT_FDCWD, accepted->c_str(), Follow::no, status) != 0 ||
        !status.isDirectory()) {
        services_.context().log().log(handOverRefusedText().toStdString(), LogLevel::warning,
                                      kLogSource);
        return;
    }
    if (hooks_.openMainWindow) hooks_.openMainWindow();
    ExternalUninstallCenter& requests = services_.uninstallRequests();
    // The path is kept before posting, so a state container made later still finds it.
    requests.pendingPath() = *accepted;
    // Without a state container nobody listens: the container takes the kept path when it is made.
    if (services_.hasAppState()) requests.post(*accepted);
}

void ApplicationDelegate::releaseSingleInstance() {
    if (singleInstance_) singleInstance_->release();
}

void ApplicationDelegate::reclaimSingleInstance() {
    // A failed listen leaves the delegate running without the socket. Only a warning is logged.
    if (singleInstance_ && !singleInstance_->listen()) {
        services_.context().log().log(
            "The single-instance socket could not be taken back: " + singleInstance_->errorText(),
            LogLevel::warning, kLogSource);
    }
}

}  // namespace sorvane::ui

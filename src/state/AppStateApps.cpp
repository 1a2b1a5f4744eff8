// Installed applications and external uninstall requests: the application list is loaded off the
// main thread and replaces the old one as a whole; a request from outside the window selects its
// application and starts its related-file search, whether it came before or after the container.

#include "platform/Paths.h"
#include "state/AppState.h"
#include "state/ExternalUninstallRequest.h"
#include "state/OffMainThread.h"

namespace sorvane {
namespace {

// Source tag for the log entry written when a requested path is not accepted as an application.
constexpr std::string_view kPresentSource = "presentExternalUninstall(appPath:)";

}  // namespace

// The signal is connected first and the stored path is drained afterwards, so a request made
// before the container existed is still presented. Clearing the stored path before presenting
// means a later notification cannot present the same path again.
void AppState::subscribeToExternalUninstallRequests() {
    connect(&services_.uninstallRequests, &ExternalUninstallCenter::requested, this,
            [this](const std::optional<std::string>& path) {
                handleExternalUninstallNotification(path);
            });
    // A reference into the request center: moving the text out and then resetting leaves the
    // center with no pending path.
    std::optional<std::string>& pending = services_.uninstallRequests.pendingPath();
    if (pending) {
        const std::string path = std::move(*pending);
        pending.reset();
        presentExternalUninstall(path);
    }
}

// The loading flag is set at once. The fetch runs on the background executor and its result
// arrives on the main queue, where the whole list is replaced and the flag is cleared.
void AppState::loadInstalledApps() {
    assign(isLoadingApps_, true, Field::isLoadingApps);
    // The background task captures this reference, not a copy, so the services must outlive the
    // fetch.
    const InstalledAppsSource& source = services_.installedApps;
    runOffMainThread<std::vector<InstalledApp>>(
        services_.background, services_.mainQueue,
        [&source] { return source.fetchInstalledApps(); },
        [self = weakSelf()](std::vector<InstalledApp> apps) {
            // If the container is gone by the time the fetch finishes, the list is dropped and no
            // field changes.
            if (!self) return;
            self->assign(self->installedApps_, std::move(apps), Field::installedApps);
            self->assign(self->isLoadingApps_, false, Field::isLoadingApps);
        });
}

// A notification without a path falls back to the stored pending path. Either way the stored path
// is cleared so it is handled once. Presenting is posted to a later main-queue turn, not done
// inside the signal.
void AppState::handleExternalUninstallNotification(const std::optional<std::string>& path) {
    std::optional<std::string>& pending = services_.uninstallRequests.pendingPath();
    const std::optional<std::string> requested = path ? path : pending;
    pending.reset();
    if (!requested) return;
    services_.mainQueue.post([self = weakSelf(), appPath = *requested] {
        if (self) self->presentExternalUninstall(appPath);
    });
}

// Both paths are standardized against the home folder, so two spellings that standardize alike
// match. A listed application is selected at once. Otherwise the source is asked off the main
// thread, and an empty answer is only logged.
void AppState::presentExternalUninstall(const std::string& appPath) {
    const std::string& home = services_.system.home();
    const std::string wanted = standardize(appPath, home);
    for (const InstalledApp& app : installedApps_) {
        if (standardize(app.path, home) == wanted) {
            selectExternalApp(app);
            return;
        }
    }
    const InstalledAppsSource& source = services_.installedApps;
    runOffMainThread<std::optional<InstalledApp>>(
        services_.background, services_.mainQueue,
        [&source, appPath] { return source.installedApp(appPath); },
        [self = weakSelf(), appPath](std::optional<InstalledApp> app) {
            if (!self) return;
            if (!app) {
                self->services_.system.log().log(
                    "Finder uninstall request rejected (non-app or protected): " + appPath,
                    LogLevel::warning, kPresentSource);
                return;
            }
            self->selectExternalApp(*app);
        });
}

// The same application becomes both the selection and the pending external application. Its
// related-file search then starts, which clears any earlier files.
void AppState::selectExternalApp(const InstalledApp& app) {
    assign(selectedApp_, app, Field::selectedApp);
    assign(pendingExternalApp_, app, Field::pendingExternalApp);
    scanAppFiles(app);
}

}  // namespace sorvane

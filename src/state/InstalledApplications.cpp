/*
 * Loads the installed-application list off the main thread and turns outside uninstall requests
 * into a selection plus a related-file search. Each completion runs on the main queue and first
 * checks the store's guard, dropping its result once the store is gone. A request is matched
 * against the loaded list by standardized path before the source is asked off the main thread, so
 * a bundle not yet listed is still looked up.
 */
#include "state/InstalledApplications.h"

#include "platform/Paths.h"
#include "state/ExternalUninstallRequest.h"
#include "state/OffMainThread.h"

namespace sorvane {
namespace {

using Field = AppStateField;

constexpr std::string_view kPresentSource = "presentExternalUninstall(appPath:)";

}  // namespace

void InstalledApplications::loadInstalledApps() {
    store_.assign<Field::isLoadingApps>(true);
    const InstalledAppsSource& source = services_.installedApps;
    runOffMainThread<std::vector<InstalledApp>>(
        services_.background, services_.mainQueue,
        [&source] { return source.fetchInstalledApps(); },
        [this, guard = store_.guard()](std::vector<InstalledApp> apps) {
            if (guard.expired()) return;
            store_.assign<Field::installedApps>(std::move(apps));
            store_.assign<Field::isLoadingApps>(false);
        });
}

void InstalledApplications::handleExternalUninstallNotification(
    const std::optional<std::string>& path) {
    std::optional<std::string>& pending = services_.uninstallRequests.pendingPath();
    // An explicit path wins over the pending one; the pending one is cleared either way, so a
    // stored request is presented at most once.
    const std::optional<std::string> requested = path ? path : pending;
    pending.reset();
    if (!requested) return;
    // Posted rather than called, so presentation happens in a later turn; the guard drops it if
    // the store is gone by then.
    services_.mainQueue.post([this, guard = store_.guard(), appPath = *requested] {
        if (!guard.expired()) presentExternalUninstall(appPath);
    });
}

void InstalledApplications::presentExternalUninstall(const std::string& appPath) {
    const std::string& home = services_.context.home();
    // Both sides are standardized against the same home directory, so two spellings of one bundle
    // path compare equal.
    const std::string wanted = standardize(appPath, home);
    for (const InstalledApp& app : store_.fields().installedApps) {
        if (standardize(app.path, home) == wanted) {
            selectExternalApp(app);
            return;
        }
    }
    const InstalledAppsSource& source = services_.installedApps;
    runOffMainThread<std::optional<InstalledApp>>(
        services_.background, services_.mainQueue,
        [&source, appPath] { return source.installedApp(appPath); },
        [this, guard = store_.guard(), appPath](std::optional<InstalledApp> app) {
            if (guard.expired()) return;
            if (!app) {
                services_.context.log().log(
                    "Finder uninstall request rejected (non-app or protected): " + appPath,
                    LogLevel::warning, kPresentSource);
                return;
            }
            selectExternalApp(*app);
        });
}

void InstalledApplications::selectExternalApp(const InstalledApp& chosen) {
    // A copy: `chosen` may be an entry of the application list, which the observers of each step
    // may replace before the next step reads it.
    const InstalledApp app = chosen;
    store_.assign<Field::selectedApp>(app);
    store_.assign<Field::pendingExternalApp>(app);
    relatedFiles_.scanAppFiles(app);
}

}  // namespace sorvane

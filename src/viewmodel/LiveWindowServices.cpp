/*
 * Builds the real engines, adapters and queues once, inside one shared LiveParts, and hands
 * references to them to a WindowServices composition. The same LiveParts is passed along as the
 * composition's owned object, so every reference stays valid as long as the composition lives.
 * Construction follows the members' declaration order, and destruction runs the reverse: the pool
 * is torn down first and waits for its tasks, and the main queue is torn down last.
 */
#include <QUrl>
#include <atomic>
#include <string>

#include "cleanup/CleaningEngine.h"
#include "core/AppInfoFetcher.h"
#include "core/FullDiskAccessManager.h"
#include "core/ScanEngine.h"
#include "state/DBusNotifier.h"
#include "state/DefaultAppFileTrasher.h"
#include "state/DesktopFeedback.h"
#include "state/EngineAccessProbe.h"
#include "state/EngineCleanupService.h"
#include "state/EngineInstalledApps.h"
#include "state/EngineRelatedFileSearch.h"
#include "state/EngineScanService.h"
#include "state/MainThreadExecutor.h"
#include "state/QtTimerService.h"
#include "state/ThreadPoolExecutor.h"
#include "system/SecretServiceStore.h"
#include "viewmodel/WindowServices.h"

namespace sorvane {
namespace {

// The real engines and services. Members go in reverse order: the pool first (it waits for its
// tasks, which use the engines, their adapters and the main queue), the main queue last.
struct LiveParts {
    // Members are initialized in declaration order, not in the order of this list, so every
    // adapter receives references to members of this same object.
    explicit LiveParts(const SystemContext& system)
        : scanEngine(system),
          cleaningEngine(system),
          accessManager(system),
          appFetcher(system),
          secrets(system.processes(),
                  [&log = system.log(), this](std::string_view why) {
                      // Once a process: without a Secret Service every read fails the same way.
                      if (secretServiceFailureLogged.exchange(true)) return;
                      // The exchange lets only the first failure log. The flag is atomic because
                      // the store can be read from a pool task, so this callback may run off the
                      // main thread.
                      log.log(
                          "The Secret Service is not available, so no sign-in identity is shown: " +
                              std::string(why),
                          LogLevel::warning, "AppleSignIn");
                  }),
          feedback(system.log()),
          scanner(scanEngine, pool, mainQueue),
          cleaner(cleaningEngine, pool, mainQueue),
          relatedFiles(system, mainQueue),
          accessProbe(accessManager),
          installedApps(appFetcher),
          notifier(system.log()),
          trasher(system, accessProbe, pool) {}

    MainThreadExecutor mainQueue;
    QtTimerService timers;
    ExternalUninstallCenter uninstallRequests;
    ScanEngine scanEngine;
    CleaningEngine cleaningEngine;
    FullDiskAccessManager accessManager;
    AppInfoFetcher appFetcher;
    // Declared before `secrets`, so the flag exists before the store that calls back into it.
    std::atomic<bool> secretServiceFailureLogged{false};
    SecretServiceStore secrets;
    NoCredentialAuthority credentials;
    DesktopFeedback feedback;
    EngineScanService scanner;
    EngineCleanupService cleaner;
    EngineRelatedFileSearch relatedFiles;
    EngineAccessProbe accessProbe;
    EngineInstalledApps installedApps;
    DBusNotifier notifier;
    DefaultAppFileTrasher trasher;
    // Declared last so it is destroyed first, while everything its tasks use still exists.
    ThreadPoolExecutor pool;
};

}  // namespace

// The workspace is captured by reference, so it must outlive the composition, as the desktop
// services require. The locations lambda holds its own copy of the context and builds a fresh
// Locations on each call.
std::unique_ptr<WindowServices> makeLiveWindowServices(const SystemContext& system,
                                                       DesktopServices desktop,
                                                       ThemeManager::Applier applyAppearance) {
    // A shared_ptr, so it can be handed over as the composition's owned object.
    auto live = std::make_shared<LiveParts>(system);
    return std::make_unique<WindowServices>(
        WindowServices::Parts{
            .state = StateServices{system, live->mainQueue, live->pool, live->timers, live->scanner,
                                   live->cleaner, live->relatedFiles, live->accessProbe,
                                   live->installedApps, live->notifier, live->feedback,
                                   [system] { return Locations(system); }, live->trasher,
                                   live->uninstallRequests,
                                   [&workspace = desktop.workspace](const std::string& address) {
                                       // The address is read as UTF-8 when it becomes a QUrl.
                                       workspace.openUrl(QUrl(QString::fromStdString(address)));
                                   }},
            .startStateServices = true,
            .secrets = live->secrets,
            .credentials = live->credentials,
            .applyAppearance = std::move(applyAppearance),
            .desktop = desktop,
        },
        live);
}

}  // namespace sorvane

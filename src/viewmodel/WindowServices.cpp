#include "viewmodel/WindowServices.h"

namespace sorvane {

WindowServices::WindowServices(Parts parts, std::shared_ptr<void> owned)
    : owned_(std::move(owned)),
      parts_(std::move(parts)),
      theme_(std::make_unique<ThemeManager>(parts_.system.defaults(), parts_.applyAppearance)),
      language_(AppLanguage::current(parts_.system.defaults())),
      systemMonitor_(parts_.system, parts_.timers, parts_.mainQueue) {}

// Members go in reverse order: outliving work and the state container first, the parts' owner
// last.
WindowServices::~WindowServices() = default;

AppState& WindowServices::appState() {
    if (!appState_) {
        appState_ = std::make_unique<AppState>(
            StateServices{parts_.system, parts_.mainQueue, parts_.pool, parts_.timers,
                          parts_.scanner, parts_.cleaner, parts_.relatedFiles, parts_.accessProbe,
                          parts_.installedApps, parts_.notifier, parts_.feedback, parts_.locations,
                          parts_.trasher, uninstallRequests_},
            parts_.startStateServices);
    }
    return *appState_;
}

AppleSignIn& WindowServices::signIn() {
    if (!signIn_) {
        signIn_ =
            std::make_unique<AppleSignIn>(parts_.secrets, parts_.credentials, parts_.mainQueue);
    }
    return *signIn_;
}

std::shared_ptr<ApplicationUpdater> WindowServices::makeApplicationUpdater() {
    return std::make_shared<ApplicationUpdater>(parts_.system, parts_.mainQueue, parts_.pool);
}

std::shared_ptr<PerformanceInspector> WindowServices::makePerformanceInspector() {
    return std::make_shared<PerformanceInspector>(parts_.system);
}

std::shared_ptr<ProtectionAudit> WindowServices::makeProtectionAudit() {
    return std::make_shared<ProtectionAudit>(parts_.system);
}

std::shared_ptr<DuplicateFinder> WindowServices::makeDuplicateFinder() {
    return std::make_shared<DuplicateFinder>(parts_.system);
}

std::shared_ptr<SimilarPhotoFinder> WindowServices::makeSimilarPhotoFinder() {
    return std::make_shared<SimilarPhotoFinder>(
        parts_.system, SimilarPhotoScanLimits{.maxPhotos = 500, .maxEntries = 10000});
}

std::shared_ptr<StorageExplorer> WindowServices::makeStorageExplorer() {
    return std::make_shared<StorageExplorer>(parts_.system);
}

}  // namespace sorvane

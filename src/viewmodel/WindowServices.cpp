#include "viewmodel/WindowServices.h"

#include "cleanup/CleaningEngine.h"
#include "platform/Paths.h"

namespace sorvane {

WindowServices::WindowServices(Parts parts, std::shared_ptr<void> owned)
    : owned_(std::move(owned)),
      parts_(std::move(parts)),
      theme_(std::make_unique<ThemeManager>(system().defaults(), parts_.applyAppearance)),
      language_(AppLanguage::current(system().defaults())),
      systemMonitor_(system(), timers(), mainQueue()) {}

// Members go in reverse order: outliving work and the state container first, the parts' owner
// last.
WindowServices::~WindowServices() = default;

AppState& WindowServices::appState() {
    if (!appState_) {
        appState_ = std::make_unique<AppState>(parts_.state, parts_.startStateServices);
    }
    return *appState_;
}

AppleSignIn& WindowServices::signIn() {
    if (!signIn_) {
        signIn_ = std::make_unique<AppleSignIn>(parts_.secrets, parts_.credentials, mainQueue());
    }
    return *signIn_;
}

std::shared_ptr<ApplicationUpdater> WindowServices::makeApplicationUpdater() {
    return std::make_shared<ApplicationUpdater>(system(), mainQueue(), pool());
}

std::shared_ptr<PerformanceInspector> WindowServices::makePerformanceInspector() {
    return std::make_shared<PerformanceInspector>(system());
}

std::shared_ptr<ProtectionAudit> WindowServices::makeProtectionAudit() {
    return std::make_shared<ProtectionAudit>(system());
}

std::shared_ptr<DuplicateFinder> WindowServices::makeDuplicateFinder() {
    return std::make_shared<DuplicateFinder>(system());
}

std::shared_ptr<SimilarPhotoFinder> WindowServices::makeSimilarPhotoFinder() {
    return std::make_shared<SimilarPhotoFinder>(
        system(), SimilarPhotoScanLimits{.maxPhotos = 500, .maxEntries = 10000});
}

std::shared_ptr<StorageExplorer> WindowServices::makeStorageExplorer() {
    return std::make_shared<StorageExplorer>(system());
}

std::shared_ptr<LeftoverRemoval> WindowServices::makeLeftoverRemoval() {
    return std::make_shared<LeftoverRemoval>(
        system(), [context = system()](const std::vector<std::string>& paths) {
            std::vector<CleanableItem> items;
            for (const std::string& path : paths) {
                items.push_back(CleanableItem::make(lastPathComponent(path), path, 0,
                                                    CleaningCategory::systemJunk, true));
            }
            // An engine of its own: the pass keeps no state between calls.
            return CleaningEngine(context).cleanWithAdminPrivileges(items).removedPaths;
        });
}

}  // namespace sorvane

#include "viewmodel/WindowServices.h"

namespace sorvane {

WindowServices::WindowServices(Parts parts, std::shared_ptr<void> owned)
    : owned_(std::move(owned)),
      parts_(std::move(parts)),
      theme_(std::make_unique<ThemeManager>(context().defaults(), parts_.applyAppearance)),
      language_(AppLanguage::current(context().defaults())),
      systemMonitor_(context(), timers(), mainQueue()) {}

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
    return std::make_shared<ApplicationUpdater>(context(), mainQueue(), pool());
}

std::shared_ptr<PerformanceInspector> WindowServices::makePerformanceInspector() {
    return std::make_shared<PerformanceInspector>(context());
}

std::shared_ptr<ProtectionAudit> WindowServices::makeProtectionAudit() {
    return std::make_shared<ProtectionAudit>(context());
}

std::shared_ptr<DuplicateFinder> WindowServices::makeDuplicateFinder() {
    return std::make_shared<DuplicateFinder>(context());
}

std::shared_ptr<SimilarPhotoFinder> WindowServices::makeSimilarPhotoFinder() {
    return std::make_shared<SimilarPhotoFinder>(
        context(), SimilarPhotoScanLimits{.maxPhotos = 500, .maxEntries = 10000});
}

std::shared_ptr<StorageExplorer> WindowServices::makeStorageExplorer() {
    return std::make_shared<StorageExplorer>(context());
}

}  // namespace sorvane

/*
 * Composes the window's services from the given parts. The state container is built on first use.
 * The sign-in keyring items are read once, on the pool and on demand; the snapshot and AppleSignIn
 * are then built on the main thread and handed to every waiting caller. Each make* call returns a
 * new engine object bound to the shared context.
 */
#include "viewmodel/WindowServices.h"

#include "cleanup/CleaningEngine.h"
#include "platform/Paths.h"
#include "system/SecretSnapshot.h"

namespace sorvane {

// owned_ is declared first, so the parts' owner is set before anything uses the parts and is
// released after everything else.
WindowServices::WindowServices(Parts parts, std::shared_ptr<void> owned)
    : owned_(std::move(owned)),
      parts_(std::move(parts)),
      theme_(std::make_unique<ThemeManager>(context().defaults(), parts_.applyAppearance)),
      language_(AppLanguage::current(context().defaults())),
      systemMonitor_(context(), timers(), mainQueue()) {}

// The keyring read is stopped before the pool, among the parts, waits for its tasks. Members go in
// reverse order: outliving work and the state container first, the parts' owner last.
WindowServices::~WindowServices() { signInReadStop_.request_stop(); }

AppState& WindowServices::appState() {
    // Built on first call rather than in the constructor, so its services start only when a screen
    // asks for them.
    if (!appState_) {
        appState_ = std::make_unique<AppState>(parts_.state, parts_.startStateServices);
    }
    return *appState_;
}

void WindowServices::requestSignIn(std::function<void(AppleSignIn&)> ready) {
    // Once the read is done, callers are answered at once, synchronously.
    if (signIn_) {
        ready(*signIn_);
        return;
    }
    signInWaiters_.push_back(std::move(ready));
    // While the read is held back, requests only queue up; releaseSignInRead starts the read if
    // any are waiting.
    if (!signInReadHeld_) startSignInRead();
}

void WindowServices::releaseSignInRead() {
    signInReadHeld_ = false;
    if (!signInWaiters_.empty()) startSignInRead();
}

void WindowServices::startSignInRead() {
    // The read is started at most once; a later request finds the read under way and only queues
    // its waiter.
    if (std::exchange(signInReadStarted_, true)) return;  // the read is under way
    pool().post([&store = parts_.secrets, &main = mainQueue(),
                 self = std::weak_ptr<WindowServices*>(self_), stop = signInReadStop_.get_token()] {
        SecretStore::Items items =
            store.readItems(AppleSignIn::kService, {"userID", "name", "email"}, stop);
        main.post([self, items = std::move(items)]() mutable {
            const std::shared_ptr<WindowServices*> alive = self.lock();
            // The services were destroyed during the read, so the items are dropped.
            if (!alive) return;
            WindowServices& services = **alive;
            services.secretSnapshot_ = std::make_unique<SecretSnapshot>(
                services.parts_.secrets, services.pool(), AppleSignIn::kService, std::move(items));
            services.signIn_ = std::make_unique<AppleSignIn>(
                *services.secretSnapshot_, services.parts_.credentials, services.mainQueue());
            // The list is emptied before any waiter runs, so a waiter that requests again finds
            // signIn_ set and is answered directly.
            for (auto& waiter : std::exchange(services.signInWaiters_, {}))
                waiter(*services.signIn_);
        });
    });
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

std::shared_ptr<OrphanRemoval> WindowServices::makeOrphanRemoval() {
    return std::make_shared<OrphanRemoval>(
        context(), [context = context()](const std::vector<std::string>& paths) {
            std::vector<CleanableItem> items;
            for (const std::string& path : paths) {
                items.push_back(CleanableItem::make(lastPathComponent(path), path, 0,
                                                    CleaningCategory::systemJunk, true));
            }
            // An engine of its own: the pass keeps no state between calls.
            return CleaningEngine(context).cleanWithAdminPrivileges(items).removedPaths;
        });
}

std::shared_ptr<FullDiskAccessManager> WindowServices::makeFullDiskAccessManager() {
    return std::make_shared<FullDiskAccessManager>(context());
}

}  // namespace sorvane

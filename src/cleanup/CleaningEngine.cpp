/*
 * Implements the engine's entry points as thin wrappers. Each action takes the recursive mutex and
 * delegates to RemovalPass, AdminPass, the managed-action runners or BundleChangingActions. The
 * predicates call the path-safety functions with the context's home, folders and safety roots and
 * take no lock. Deletion goes through the ItemRemover fixed at construction.
 */
#include "cleanup/CleaningEngine.h"

#include "cleanup/AdminPass.h"
#include "cleanup/ManagedActions.h"
#include "cleanup/PathSafety.h"
#include "platform/Paths.h"
#include "platform/SafeRemove.h"
#include "platform/Trash.h"

namespace sorvane {
namespace {

// An empty remover is replaced here, so removeItem_ is always callable.
ItemRemover removerOrDefault(ItemRemover remover) {
    if (remover) return remover;
    return [](const std::string& path) { return removeItemNoFollow(path); };
}

}  // namespace

// bundleActions_ is built from the member copy context_, not the parameter, so the reference it
// keeps lives as long as the engine. This needs context_ to be declared before it.
CleaningEngine::CleaningEngine(const SystemContext& context, ItemRemover removeItem)
    : context_(context),
      removeItem_(removerOrDefault(std::move(removeItem))),
      bundleActions_(context_) {}

CleaningEngine::~CleaningEngine() = default;

CleanupOutcome CleaningEngine::cleanItems(const std::vector<CleanableItem>& items,
                                          const std::function<void(double)>& progressHandler) {
    std::lock_guard lock(mutex_);
    // The lock is held for the whole pass. Because the mutex is recursive, actions that the pass
    // calls on this engine can lock it again.
    return RemovalPass(*this, removeItem_).run(items, progressHandler);
}

CleanupOutcome CleaningEngine::cleanWithAdminPrivileges(const std::vector<CleanableItem>& items) {
    // This is a unique_lock, not a lock_guard, because AdminPass lets go of it during
    // authentication and takes it again afterwards.
    std::unique_lock lock(mutex_);
    return AdminPass(*this).run(items, lock);
}

ActionOutcome CleaningEngine::pruneDockerSystem() {
    std::lock_guard lock(mutex_);
    return runDockerPrune(context_);
}

ActionOutcome CleaningEngine::deleteSimulatorRuntime(const std::string& identifier,
                                                     int64_t reportedSize) {
    std::lock_guard lock(mutex_);
    return runSimulatorRuntimeDeletion(context_, identifier, reportedSize);
}

ActionOutcome CleaningEngine::purgePurgeableSpace() {
    std::lock_guard lock(mutex_);
    // The free-space callback uses getCurrentFreeSpace, which takes no lock, so it can run inside
    // this hold.
    return runPurgeablePurge(context_, [this] { return getCurrentFreeSpace(); });
}

ActionOutcome CleaningEngine::thinUniversalBinaryItem(const CleanableItem& item) {
    std::lock_guard lock(mutex_);
    return bundleActions_.thinUniversalBinaryItem(item);
}

ActionOutcome CleaningEngine::removeLanguageFileItem(const CleanableItem& item) {
    std::lock_guard lock(mutex_);
    return bundleActions_.removeLanguageFileItem(item);
}

bool CleaningEngine::isSafeLanguageFilePath(const std::string& path) const {
    return bundleActions_.isSafeLanguageFilePath(path);
}

bool CleaningEngine::isSafeToDelete(const std::string& resolvedPath) const {
    return sorvane::isSafeToDelete(resolvedPath, context_.home(),
                                   homeTrashFolder(context_.folders().data),
                                   context_.paths().safety, &context_.log());
}

bool CleaningEngine::isAllowedAdminTarget(const std::string& resolvedPath) const {
    return sorvane::isAllowedAdminTarget(resolvedPath, context_.home(), context_.paths().safety);
}

bool CleaningEngine::pathContainsSymlink(const std::string& path) const {
    return sorvane::pathContainsSymlink(path, context_.home(), context_.files());
}

bool CleaningEngine::liesInLinkedTrashFolder(const std::string& path) const {
    for (const TrashItemFolder& folder :
         trashItemFolders(context_.files(), context_.folders().data, context_.home())) {
        // Only folders reached through a link count. A path equal to such a folder counts as
        // inside it.
        if (!folder.linkFree && isPathEqualOrBelow(path, folder.path)) return true;
    }
    return false;
}

bool CleaningEngine::isSafeLargeFilePath(const std::string& resolvedPath) const {
    return sorvane::isSafeLargeFilePath(resolvedPath, context_.home());
}

int64_t CleaningEngine::getCurrentFreeSpace() const {
    return currentFreeSpace(context_.files(), context_.paths().disk.startupVolume, context_.log());
}

}  // namespace sorvane

#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "cleanup/BundleChangingActions.h"
#include "cleanup/CleanupOutcome.h"
#include "cleanup/RemovalPass.h"
#include "core/ScanModels.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The cleanup engine: removes reviewed items under the path-safety rules and the exclusion list,
// hands what the user may not delete to one administrator pass, and runs the managed and
// bundle-changing actions that some items stand for. Deletion is permanent. Everything outside
// the engine (home folder, settings, log, tools, file system, fixed paths) is reached through the
// context it was built with; the context's services must outlive the engine.
//
// The engine owns its units (RemovalPass, AdminPass, the managed actions, BundleChangingActions)
// and serialises them with one lock: an action called by a pass runs inside the pass's hold of
// it, and the administrator pass lets go of it while the user authenticates. The predicates read
// only fixed state and may run on any thread. The engine keeps no state between calls.
class CleaningEngine {
public:
    // `removeItem` removes one item; empty means removeItemNoFollow. Tests make a removal fail
    // there.
    explicit CleaningEngine(const SystemContext& context, ItemRemover removeItem = {});
    ~CleaningEngine();
    CleaningEngine(const CleaningEngine&) = delete;
    CleaningEngine& operator=(const CleaningEngine&) = delete;

    // Treats every item in order and reports (i + 1) / n after each; the handler runs on the
    // calling thread. Never fails as a whole; a started pass treats every item.
    CleanupOutcome cleanItems(const std::vector<CleanableItem>& items,
                              const std::function<void(double)>& progressHandler);

    // Deletes, with one request for administrator rights, the items the user may not delete: the
    // items are validated again, their resolved paths staged in a private file and handed to the
    // privileged helper; afterwards each item is judged gone, protected or surviving.
    CleanupOutcome cleanWithAdminPrivileges(const std::vector<CleanableItem>& items);

    // Managed actions. An action that cannot run answers with `ran` false and a message, never
    // with success.
    ActionOutcome pruneDockerSystem();
    ActionOutcome deleteSimulatorRuntime(const std::string& identifier, int64_t reportedSize);
    ActionOutcome purgePurgeableSpace();

    bool isSafeToDelete(const std::string& resolvedPath) const;
    bool isSafeLanguageFilePath(const std::string& path) const;

    // Bundle-changing actions, same contract.
    ActionOutcome thinUniversalBinaryItem(const CleanableItem& item);
    ActionOutcome removeLanguageFileItem(const CleanableItem& item);

    bool isAllowedAdminTarget(const std::string& resolvedPath) const;
    bool pathContainsSymlink(const std::string& path) const;
    // Whether `path` lies in a Trash folder reached through a link (see trashItemFolders): Trash
    // Bins lists nothing there, and nothing there is removed.
    bool liesInLinkedTrashFolder(const std::string& path) const;
    bool isSafeLargeFilePath(const std::string& resolvedPath) const;
    int64_t getCurrentFreeSpace() const;

    const SystemContext& context() const { return context_; }

private:
    const SystemContext context_;
    const ItemRemover removeItem_;
    BundleChangingActions bundleActions_;
    // Recursive: a pass holds it while it awaits an action of the same engine.
    std::recursive_mutex mutex_;
};

}  // namespace sorvane

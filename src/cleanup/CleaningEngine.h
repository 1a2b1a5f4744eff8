#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "cleanup/ExclusionList.h"
#include "cleanup/ManagedActions.h"
#include "cleanup/PathSafety.h"
#include "core/ScanModels.h"
#include "platform/Status.h"
#include "platform/UserDefaults.h"

namespace sorvane {

class PrivilegedRunner;

// What the engine works with; every field has the real system's value by default, so tests
// replace only what they point at fixtures.
struct CleaningEngineOptions {
    // The user's home folder; empty means the current user's, read anew at every call.
    std::string home;
    // The store holding the exclusion list; null means the standard store. Not owned: it must
    // outlive the engine.
    UserDefaults* defaults = nullptr;
    SafetyRoots roots;
    // The volume whose free space getCurrentFreeSpace() reports.
    std::string freeSpaceVolume = "/";
    // Removes one item; null means removeItemNoFollow. Tests inject failures here.
    std::function<Status(const std::string& path)> removeItem;
    // Whether the system protects a path; null means isSystemProtectedPath.
    std::function<bool(const std::string& path)> isProtected;
    // Runs the privileged removal helper; null means pkexec with the installed helper.
    std::shared_ptr<PrivilegedRunner> privilegedRunner;
    // Where the administrator pass makes its private staging folder; empty means $TMPDIR, else
    // "/tmp".
    std::string stagingParent;
    // The tools of the managed actions (container-engine prune, purge, simulator runtimes).
    ManagedActionTools managedTools;
};

// The cleanup engine: removes reviewed items under the path-safety rules and the exclusion list,
// hands what the user may not delete to one administrator pass, and runs the managed and
// bundle-changing actions that some items stand for. Deletion is permanent.
//
// Thread safety: the removal passes and the actions are serialised by one lock (an action called
// by a pass runs inside the pass's hold of it); the administrator pass lets go of it while the
// user authenticates. The predicates read only fixed options and may run on any thread. The engine
// keeps no state between calls.
class CleaningEngine {
public:
    explicit CleaningEngine(CleaningEngineOptions options = {});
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

    // Managed actions (ManagedActions.cpp). An action that cannot run answers with `ran` false
    // and a message, never with success.
    ActionOutcome pruneDockerSystem();
    ActionOutcome deleteSimulatorRuntime(const std::string& identifier, int64_t reportedSize);
    ActionOutcome purgePurgeableSpace();

    bool isSafeToDelete(const std::string& resolvedPath) const;
    bool isSafeLanguageFilePath(const std::string& path) const;

    // Bundle-changing actions (BundleChangingActions.cpp), same contract.
    ActionOutcome thinUniversalBinaryItem(const CleanableItem& item);
    ActionOutcome removeLanguageFileItem(const CleanableItem& item);

    bool isAllowedAdminTarget(const std::string& resolvedPath) const;
    bool pathContainsSymlink(const std::string& path) const;
    bool isSafeLargeFilePath(const std::string& resolvedPath) const;
    int64_t getCurrentFreeSpace() const;

    // The home folder the rules are formed from.
    std::string homeFolder() const;

private:
    void cleanOneItem(const CleanableItem& item, const ExclusionMatcher& exclusions,
                      CleanupOutcome& outcome);
    // The resolved path of an item the administrator pass may remove, or none (with its log line).
    std::optional<std::string> validateAdminItem(const CleanableItem& item,
                                                 const ExclusionMatcher& exclusions) const;
    UserDefaults& defaults() const;
    Status removeItem(const std::string& path) const;
    bool isProtected(const std::string& path) const;

    const CleaningEngineOptions options_;
    // Recursive: a pass holds it while it awaits an action of the same engine.
    std::recursive_mutex mutex_;
};

}  // namespace sorvane

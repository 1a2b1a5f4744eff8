#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "state/AppStateStore.h"
#include "state/CleanupFailure.h"
#include "state/PermissionRequest.h"
#include "state/RelatedFileRuns.h"
#include "state/StateServices.h"
#include "state/StatusRefresh.h"

namespace sorvane {

// Cleanup runs and their retry once Full Disk Access has been granted. A run: the first pass with
// progress, the administrator pass for what it deferred, then one main-thread turn that merges
// both outcomes into the results, the failure state and the final state. Progress reports carry
// the run's token; the completion itself always applies (no second run can start while one runs).
// Thread affinity: the main thread. Everything handed in must outlive it.
class CleanupRuns {
public:
    using PromptContext = PermissionCoordinator::PromptContext;

    CleanupRuns(AppStateStore& store, StateServices& services, CleanupFailure& failure,
                StatusRefresh& refresh, RelatedFileRuns& relatedFiles,
                PermissionRequest& permission)
        : store_(store),
          services_(services),
          failure_(failure),
          refresh_(refresh),
          relatedFiles_(relatedFiles),
          permission_(permission) {}

    // A run over the effectively selected items of the visible results (with `limitedTo`, only
    // those whose id it holds); it goes on in later turns. Nothing while busy or when no item is
    // chosen. A run of this kind that removed something ends with the completion feedback.
    void cleanSelectedItems(std::optional<std::unordered_set<Uuid>> limitedTo);
    // The same for the stored result of one category; other categories stay as they are.
    void cleanCategory(CleaningCategory category,
                       std::optional<std::unordered_set<Uuid>> limitedTo);
    // A run over exactly `items`, started now; `onDone` runs once the run is complete (at once,
    // when the call is ignored because something is busy).
    void clean(std::vector<CleanableItem> items, std::function<void()> onDone);

    // Keeps the items and asks for access; once it is granted the retry starts in a later turn
    // (also when access was there already).
    void startCleanWithAccessCheck(std::vector<CleanableItem> items, PromptContext context);
    // Clears the failure state and cleans the items again (related files of an application go
    // back to their own removal); `onDone` runs when a cleanup run it started is complete, or at
    // once when it started none.
    void retryPendingCleanup(std::vector<CleanableItem> items, PromptContext context,
                             std::function<void()> onDone);

private:
    enum class Kind { selectedItems, category, items };
    struct Run;
    // Takes a token, enters the cleaning state and returns the run, not yet started.
    std::shared_ptr<Run> begin(Kind kind, std::vector<CleanableItem> items);
    void startLater(const std::shared_ptr<Run>& run);
    void perform(const std::shared_ptr<Run>& run);
    void firstPassFinished(const std::shared_ptr<Run>& run, CleanupOutcome outcome);
    void complete(const Run& run, const CleanupOutcome& outcome);
    // Takes the removed items out of one stored result; drops the entry when none remain.
    void rebuildResult(CleaningCategory category, const std::set<std::string>& removedPaths);
    void handleProgress(double progress, uint64_t generation);
    // The effectively selected items of `results` (only ids in `limitedTo`, when given).
    std::vector<CleanableItem> chosenItems(
        const std::vector<const CategoryResult*>& results,
        const std::optional<std::unordered_set<Uuid>>& limitedTo) const;
    // The run's items that are still there and count as failures: not removed, not protected by
    // the system, and naming a file (managed actions and simulator runtimes never do). Logs the
    // protected paths once.
    std::vector<CleanableItem> survivingItems(const std::vector<CleanableItem>& items,
                                              const CleanupOutcome& result) const;
    // The grant's work: the retry, in a later turn, if the container still exists.
    void scheduleCleanupRetry(std::vector<CleanableItem> items, PromptContext context);

    AppStateStore& store_;
    StateServices& services_;
    CleanupFailure& failure_;
    StatusRefresh& refresh_;
    RelatedFileRuns& relatedFiles_;
    PermissionRequest& permission_;
    // The latest run's token; tokens are never reused during the container's life.
    uint64_t cleanupGeneration_ = 1;
};

// The completion feedback of a cleanup: the haptic pulse, then the completion sound unless
// settings::soundEffects is off.
void playCompletionFeedback(CompletionFeedback& feedback, const UserDefaults& defaults);

}  // namespace sorvane

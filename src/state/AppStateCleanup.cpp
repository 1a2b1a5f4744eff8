// Cleanup runs: the first pass with progress, the administrator pass for what it deferred, then
// one main-thread turn that merges both outcomes into the results and the failure state. Progress
// reports carry the run's token; the completion itself always applies.

#include <algorithm>

#include "platform/AsciiText.h"
#include "platform/Saturating.h"
#include "state/AppState.h"

namespace sorvane {
namespace {

// The freedesktop sound theme's event for a finished task.
constexpr std::string_view kCompletionSound = "complete";
// User-defaults key for the sound setting; soundEffectsEnabled treats a missing value as on.
constexpr std::string_view kSoundEffectsKey = "Sorvane.SoundEffects";

// Folds the administrator pass into the first pass. Counts are added with saturation, so they cap
// instead of wrapping, and the administrator messages follow the first pass's. std::set::merge
// moves only the paths the first set lacks; duplicates stay behind in `admin`, which is discarded.
CleanupOutcome merged(CleanupOutcome first, CleanupOutcome admin) {
    addFreedBytes(first, admin.freedBytes);
    first.cleanedCount = saturatingAdd(first.cleanedCount, admin.cleanedCount);
    first.messages.insert(first.messages.end(), std::make_move_iterator(admin.messages.begin()),
                          std::make_move_iterator(admin.messages.end()));
    first.removedPaths.merge(admin.removedPaths);
    first.protectedPaths.merge(admin.protectedPaths);
    return first;
}

}  // namespace

// One cleanup request, held by shared_ptr because posted tasks and engine callbacks each keep it
// alive across the steps.
struct AppState::CleanupRun {
    // Decides whether completion feedback plays and which category results are rebuilt.
    CleanupKind kind = CleanupKind::items;
    // The category of a category run.
    CleaningCategory category = CleaningCategory::smartScan;
    std::vector<CleanableItem> items;
    // Compared against cleanupGeneration_ so that progress from a superseded run is ignored.
    uint64_t generation = 0;
    // Set only by clean(); the other entry points leave it empty.
    std::function<void()> onDone;
};

// Keeps selected items, and when `limitedTo` is given, only those whose id is in it. An empty set
// therefore chooses nothing, while nullopt means no limit. Order follows the results, then their
// items.
std::vector<CleanableItem> AppState::chosenItems(
    const std::vector<const CategoryResult*>& results,
    const std::optional<std::unordered_set<Uuid>>& limitedTo) const {
    std::vector<CleanableItem> chosen;
    for (const CategoryResult* result : results) {
        for (const CleanableItem& item : result->items) {
            if (isItemSelected(item) && (!limitedTo || limitedTo->contains(item.id))) {
                chosen.push_back(item);
            }
        }
    }
    return chosen;
}

// Nothing starts while a scan or cleanup is busy or when no item is chosen. beginCleanup runs now,
// so the cleaning state shows at once; the engine call waits for a later main-queue turn.
void AppState::cleanSelectedItems(std::optional<std::unordered_set<Uuid>> limitedTo) {
    if (isBusy(scanState_)) return;
    std::vector<CleanableItem> items = chosenItems(visibleResultsInPlace(), limitedTo);
    if (items.empty()) return;
    auto run = beginCleanup(CleanupKind::selectedItems, std::move(items));
    services_.mainQueue.post([self = weakSelf(), run] {
        if (self) self->performCleanup(run);
    });
}

// An unknown category returns without any change, as does a busy state.
void AppState::cleanCategory(CleaningCategory category,
                             std::optional<std::unordered_set<Uuid>> limitedTo) {
    auto entry = categoryResults_.find(category);
    if (entry == categoryResults_.end() || isBusy(scanState_)) return;
    std::vector<CleanableItem> items = chosenItems({&entry->second}, limitedTo);
    if (items.empty()) return;
    auto run = beginCleanup(CleanupKind::category, std::move(items));
    run->category = category;
    services_.mainQueue.post([self = weakSelf(), run] {
        if (self) self->performCleanup(run);
    });
}

// Unlike the other entry points, this one does not filter by selection, accepts an empty list and
// runs performCleanup inline. `onDone` always runs: at once when busy, otherwise after completion.
void AppState::clean(std::vector<CleanableItem> items, std::function<void()> onDone) {
    if (isBusy(scanState_)) {
        if (onDone) onDone();
        return;
    }
    auto run = beginCleanup(CleanupKind::items, std::move(items));
    run->onDone = std::move(onDone);
    performCleanup(run);
}

// Each run takes a fresh token, which makes every earlier run's progress stale. The state and
// progress reset share one batch.
std::shared_ptr<AppState::CleanupRun> AppState::beginCleanup(CleanupKind kind,
                                                             std::vector<CleanableItem> items) {
    auto run = std::make_shared<CleanupRun>();
    run->kind = kind;
    run->items = std::move(items);
    cleanupGeneration_ = newToken();
    run->generation = cleanupGeneration_;
    UpdateBatch batch(*this);
    assign(scanState_, ScanStateCleaning{0}, Field::scanState);
    assign(cleanProgress_, 0.0, Field::cleanProgress);
    return run;
}

void AppState::performCleanup(const std::shared_ptr<CleanupRun>& run) {
    // Runs on the engine's thread: it only posts, and only the main thread looks at `self`.
    Executor& mainQueue = services_.mainQueue;
    // Each report is posted to the main queue with this run's token, and the token is checked
    // there.
    auto progress = [&mainQueue, self = weakSelf(), generation = run->generation](double p) {
        mainQueue.post([self, p, generation] {
            if (self) self->handleCleanupProgress(p, generation);
        });
    };
    services_.cleaner.cleanItems(run->items, std::move(progress),
                                 [self = weakSelf(), run](CleanupOutcome outcome) {
                                     if (self)
                                         self->firstCleanupPassFinished(run, std::move(outcome));
                                 });
}

void AppState::firstCleanupPassFinished(const std::shared_ptr<CleanupRun>& run,
                                        CleanupOutcome outcome) {
    // With nothing deferred, the first pass's outcome is the final one.
    if (outcome.adminCandidates.empty()) {
        completeCleanup(*run, outcome);
        return;
    }
    // The candidates are moved out and the vector cleared, so the outcome carried into the merge
    // holds none.
    std::vector<CleanableItem> candidates = std::move(outcome.adminCandidates);
    outcome.adminCandidates.clear();
    services_.cleaner.cleanWithAdminPrivileges(
        std::move(candidates),
        [self = weakSelf(), run, first = std::move(outcome)](CleanupOutcome admin) mutable {
            if (self) self->completeCleanup(*run, merged(std::move(first), std::move(admin)));
        });
}

// All field changes share one batch. `onDone` runs after the batch closes, so it sees the
// published state, while the disk-info refresh waits for a later main-queue turn.
void AppState::completeCleanup(const CleanupRun& run, const CleanupOutcome& outcome) {
    {
        UpdateBatch batch(*this);
        assign(totalFreedSpace_, outcome.freedBytes, Field::totalFreedSpace);
        if (outcome.cleanedCount > 0) {
            assign(lastCleanedDate_, std::optional<Date>(services_.system.clock().now()),
                   Field::lastCleanedDate);
            // Feedback plays only for a selected-items run that cleaned at least one item.
            if (run.kind == CleanupKind::selectedItems) playCompletionFeedback();
        }
        // A category run rebuilds only its own category, and only if it is still stored; every
        // other kind rebuilds all categories.
        if (run.kind == CleanupKind::category) {
            if (categoryResults_.contains(run.category)) {
                rebuildResult(run.category, outcome.removedPaths);
            }
        } else {
            // The keys are copied first because rebuildResult can erase entries, which would break
            // iteration over the map itself.
            std::vector<CleaningCategory> categories;
            for (const auto& [category, result] : categoryResults_) categories.push_back(category);
            for (CleaningCategory category : categories) {
                rebuildResult(category, outcome.removedPaths);
            }
        }
        // Recomputed after the rebuild, so the total reflects only what is left.
        assign(totalJunkSize_, sumOfResultTotals(), Field::totalJunkSize);
        updateCleanupFailureState(outcome.messages, survivingItems(run.items, outcome));
        // The state is Cleaned when at least one item went, otherwise Completed.
        if (outcome.cleanedCount >= 1) {
            assign(scanState_, ScanStateCleaned{}, Field::scanState);
        } else {
            assign(scanState_, ScanStateCompleted{}, Field::scanState);
        }
        services_.mainQueue.post([self = weakSelf()] {
            if (self) self->refreshDiskInfo();
        });
    }
    if (run.onDone) run.onDone();
}

// Expects the category to be stored, because the found entry is used without a check. Removed
// items also leave both selection sets. A category with nothing left is erased; otherwise it is
// remade from the kept items.
void AppState::rebuildResult(CleaningCategory category, const std::set<std::string>& removedPaths) {
    auto entry = categoryResults_.find(category);
    std::vector<CleanableItem> kept;
    for (const CleanableItem& item : entry->second.items) {
        if (!removedPaths.contains(item.path)) {
            kept.push_back(item);
            continue;
        }
        selectedCleanupItems_.erase(item.id);
        deselectedItems_.erase(item.id);
    }
    published(Field::selectedCleanupItems);
    published(Field::deselectedItems);
    if (kept.empty()) {
        categoryResults_.erase(entry);
    } else {
        entry->second = CategoryResult::make(category, std::move(kept));
    }
    published(Field::categoryResults);
}

// Drops reports from a superseded run and reports arriving after the state has left Cleaning.
// Without that check, a late report would put a finished run back into Cleaning.
void AppState::handleCleanupProgress(double progress, uint64_t generation) {
    if (generation != cleanupGeneration_ ||
        !std::holds_alternative<ScanStateCleaning>(scanState_)) {
        return;
    }
    UpdateBatch batch(*this);
    assign(cleanProgress_, progress, Field::cleanProgress);
    assign(scanState_, ScanStateCleaning{progress}, Field::scanState);
}

// Survivors are the run's items that were neither removed nor protected. Items with an empty path
// or under the simulator runtime prefix are skipped. For example, with items a, b and c, where a
// was removed and b protected, only c survives. Protected paths are logged once as a joined list.
std::vector<CleanableItem> AppState::survivingItems(const std::vector<CleanableItem>& items,
                                                    const CleanupOutcome& result) {
    const std::set<std::string>& protectedPaths = result.protectedPaths;
    if (!protectedPaths.empty()) {
        // The set keeps them in ascending order.
        const std::string joined = joinedText(
            std::vector<std::string>(protectedPaths.begin(), protectedPaths.end()), ", ");
        services_.system.log().log("Skipped " + std::to_string(protectedPaths.size()) +
                                       " macOS-protected item(s): " + joined,
                                   LogLevel::info, "survivingItems(from:result:)");
    }
    std::vector<CleanableItem> survivors;
    for (const CleanableItem& item : items) {
        if (item.path.empty() || item.path.starts_with(kSimulatorRuntimePathPrefix)) continue;
        if (result.removedPaths.contains(item.path) || protectedPaths.contains(item.path)) continue;
        survivors.push_back(item);
    }
    return survivors;
}

// Haptic feedback always plays; the sound plays only when the setting allows it.
void AppState::playCompletionFeedback() {
    services_.feedback.performHapticFeedback();
    if (soundEffectsEnabled()) services_.feedback.playSound(kCompletionSound);
}

bool AppState::soundEffectsEnabled() const {
    // A missing or unreadable setting counts as enabled.
    return services_.system.defaults().boolean(kSoundEffectsKey).valueOr(true);
}

}  // namespace sorvane

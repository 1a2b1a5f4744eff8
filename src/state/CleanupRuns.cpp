/*
 * Drives cleanup runs from the store's selection through the cleanup engine and back into the
 * stored results. Each entry point chooses items, begin takes a new generation token and enters
 * the cleaning state, and perform hands the items to the engine. Progress is reposted to the main
 * queue, and the first outcome goes to firstPassFinished, which starts an administrator pass for
 * deferred items. complete then applies the merged outcome in one batch: freed bytes, the rebuilt
 * results, the totals, the failure state and the final scan state. Every deferred callback checks
 * the store guard and does nothing once the store is gone.
 */
#include "state/CleanupRuns.h"

#include <algorithm>

#include "platform/AsciiText.h"
#include "platform/Saturating.h"
#include "platform/Settings.h"
#include "state/DerivedValues.h"

namespace sorvane {
namespace {

using Field = AppStateField;

// The freedesktop sound theme's event for a finished task.
constexpr std::string_view kCompletionSound = "complete";

// Folds the administrator pass into the first pass's outcome: freed bytes and cleaned counts add
// up, the admin messages follow the first pass's, and both path sets take the admin entries
// through std::set::merge.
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

// One run's data, shared by pointer between the queued callbacks so it lives until the last of
// them has run; generation is the token handleProgress compares, and onDone is set only by clean.
struct CleanupRuns::Run {
    Kind kind = Kind::items;
    // The category of a category run.
    CleaningCategory category = CleaningCategory::smartScan;
    std::vector<CleanableItem> items;
    uint64_t generation = 0;
    std::function<void()> onDone;
};

// Keeps result order, then item order within each result; when limitedTo is given, an empty set
// chooses nothing.
std::vector<CleanableItem> CleanupRuns::chosenItems(
    const std::vector<const CategoryResult*>& results,
    const std::optional<std::unordered_set<Uuid>>& limitedTo) const {
    std::vector<CleanableItem> chosen;
    for (const CategoryResult* result : results) {
        for (const CleanableItem& item : result->items) {
            if (isEffectivelySelected(store_.fields(), item) &&
                (!limitedTo || limitedTo->contains(item.id))) {
                chosen.push_back(item);
            }
        }
    }
    return chosen;
}

void CleanupRuns::cleanSelectedItems(std::optional<std::unordered_set<Uuid>> limitedTo) {
    if (isBusy(store_.fields().scanState)) return;
    std::vector<CleanableItem> items = chosenItems(visibleResultsOf(store_.fields()), limitedTo);
    if (items.empty()) return;
    startLater(begin(Kind::selectedItems, std::move(items)));
}

void CleanupRuns::cleanCategory(CleaningCategory category,
                                std::optional<std::unordered_set<Uuid>> limitedTo) {
    const CategoryResults& results = store_.fields().categoryResults;
    auto entry = results.find(category);
    if (entry == results.end() || isBusy(store_.fields().scanState)) return;
    std::vector<CleanableItem> items = chosenItems({&entry->second}, limitedTo);
    if (items.empty()) return;
    // The items are copied out of the store before begin writes to it, so no reference into the
    // results is held across those assignments.
    auto run = begin(Kind::category, std::move(items));
    run->category = category;
    startLater(run);
}

void CleanupRuns::clean(std::vector<CleanableItem> items, std::function<void()> onDone) {
    // This entry point never defers: a busy state still calls onDone so the caller is always
    // answered, and otherwise perform hands the items to the engine in this turn.
    if (isBusy(store_.fields().scanState)) {
        if (onDone) onDone();
        return;
    }
    auto run = begin(Kind::items, std::move(items));
    run->onDone = std::move(onDone);
    perform(run);
}

std::shared_ptr<CleanupRuns::Run> CleanupRuns::begin(Kind kind, std::vector<CleanableItem> items) {
    auto run = std::make_shared<Run>();
    run->kind = kind;
    run->items = std::move(items);
    // Pre-increment: with the counter starting at 1, the first run gets token 2 and every later
    // run a larger one.
    run->generation = ++cleanupGeneration_;
    AppStateStore::Batch batch(store_);
    store_.assign<Field::scanState>(ScanStateCleaning{0});
    store_.assign<Field::cleanProgress>(0.0);
    return run;
}

void CleanupRuns::startLater(const std::shared_ptr<Run>& run) {
    // The guard is checked when the post runs, so a run whose store is gone is dropped; the
    // captured pointer keeps the run alive until then.
    services_.mainQueue.post([this, guard = store_.guard(), run] {
        if (!guard.expired()) perform(run);
    });
}

void CleanupRuns::perform(const std::shared_ptr<Run>& run) {
    // Runs on the engine's thread: it only posts, and only the main thread looks at the run.
    Executor& mainQueue = services_.mainQueue;
    // Reports arrive on the engine's thread and are reposted to the main queue with the run's
    // token; mainQueue is captured by reference, so services_ must outlive every pending report.
    auto progress = [this, &mainQueue, guard = store_.guard(),
                     generation = run->generation](double p) {
        mainQueue.post([this, guard, p, generation] {
            if (!guard.expired()) handleProgress(p, generation);
        });
    };
    services_.cleaner.cleanItems(run->items, std::move(progress),
                                 [this, guard = store_.guard(), run](CleanupOutcome outcome) {
                                     if (!guard.expired())
                                         firstPassFinished(run, std::move(outcome));
                                 });
}

void CleanupRuns::firstPassFinished(const std::shared_ptr<Run>& run, CleanupOutcome outcome) {
    if (outcome.adminCandidates.empty()) {
        complete(*run, outcome);
        return;
    }
    std::vector<CleanableItem> candidates = std::move(outcome.adminCandidates);
    // A moved-from vector is valid but not guaranteed empty; clearing it makes the outcome carried
    // into merged hold no candidates.
    outcome.adminCandidates.clear();
    services_.cleaner.cleanWithAdminPrivileges(
        std::move(candidates), [this, guard = store_.guard(), run,
                                first = std::move(outcome)](CleanupOutcome admin) mutable {
            if (!guard.expired()) complete(*run, merged(std::move(first), std::move(admin)));
        });
}

void CleanupRuns::complete(const Run& run, const CleanupOutcome& outcome) {
    {
        // The batch closes before onDone, so the callback sees the finished state.
        AppStateStore::Batch batch(store_);
        // Overwrites the stored total with this run's freed bytes; nothing accumulates across
        // runs.
        store_.assign<Field::totalFreedSpace>(outcome.freedBytes);
        if (outcome.cleanedCount > 0) {
            store_.assign<Field::lastCleanedDate>(services_.context.clock().now());
            // Only a selected-items run that removed at least one item plays the feedback.
            if (run.kind == Kind::selectedItems) {
                playCompletionFeedback(services_.feedback, services_.context.defaults());
            }
        }
        if (run.kind == Kind::category) {
            // rebuildResult uses at(), and the category may have been dropped since the run began.
            if (store_.fields().categoryResults.contains(run.category)) {
                rebuildResult(run.category, outcome.removedPaths);
            }
        } else {
            // Keys are collected first because rebuildResult can erase entries from
            // categoryResults, which would break a loop over the map itself.
            std::vector<CleaningCategory> categories;
            for (const auto& [category, result] : store_.fields().categoryResults) {
                categories.push_back(category);
            }
            for (CleaningCategory category : categories) {
                rebuildResult(category, outcome.removedPaths);
            }
        }
        // Summed only after every rebuild, so the total reflects the shrunken results.
        store_.assign<Field::totalJunkSize>(sumOfResultTotals(store_.fields().categoryResults));
        failure_.update(outcome.messages, survivingItems(run.items, outcome));
        if (outcome.cleanedCount >= 1) {
            store_.assign<Field::scanState>(ScanStateCleaned{});
        } else {
            store_.assign<Field::scanState>(ScanStateCompleted{});
        }
        refresh_.refreshDiskInfoLater();
    }
    if (run.onDone) run.onDone();
}

void CleanupRuns::rebuildResult(CleaningCategory category,
                                const std::set<std::string>& removedPaths) {
    // stored refers into the store, so kept and removedIds are built before the edits below change
    // categoryResults. Example: items at /a and /b with removedPaths {/a} keep /b and forget the
    // id of /a.
    const CategoryResult& stored = store_.fields().categoryResults.at(category);
    std::vector<CleanableItem> kept;
    std::vector<Uuid> removedIds;
    for (const CleanableItem& item : stored.items) {
        if (removedPaths.contains(item.path)) {
            removedIds.push_back(item.id);
        } else {
            kept.push_back(item);
        }
    }
    auto forget = [&removedIds](std::unordered_set<Uuid>& ids) {
        for (const Uuid& id : removedIds) ids.erase(id);
    };
    // Removed ids leave both change sets, so no stale id outlives its item.
    store_.edit<Field::selectedCleanupItems>(forget);
    store_.edit<Field::deselectedItems>(forget);
    store_.edit<Field::categoryResults>([&](CategoryResults& results) {
        if (kept.empty()) {
            results.erase(category);
        } else {
            results[category] = CategoryResult::make(category, std::move(kept));
        }
    });
}

void CleanupRuns::handleProgress(double progress, uint64_t generation) {
    // A report from an older run carries an older token and is dropped; a late report of the
    // current run that runs after completion is dropped by the state check, so it cannot turn
    // Cleaned or Completed back into cleaning.
    if (generation != cleanupGeneration_ ||
        !std::holds_alternative<ScanStateCleaning>(store_.fields().scanState)) {
        return;
    }
    AppStateStore::Batch batch(store_);
    store_.assign<Field::cleanProgress>(progress);
    store_.assign<Field::scanState>(ScanStateCleaning{progress});
}

std::vector<CleanableItem> CleanupRuns::survivingItems(const std::vector<CleanableItem>& items,
                                                       const CleanupOutcome& result) const {
    const std::set<std::string>& protectedPaths = result.protectedPaths;
    // Logged once per call, joined in ascending set order.
    if (!protectedPaths.empty()) {
        // The set keeps them in ascending order.
        const std::string joined = joinedText(
            std::vector<std::string>(protectedPaths.begin(), protectedPaths.end()), ", ");
        services_.context.log().log("Skipped " + std::to_string(protectedPaths.size()) +
                                        " macOS-protected item(s): " + joined,
                                    LogLevel::info, "survivingItems(from:result:)");
    }
    std::vector<CleanableItem> survivors;
    for (const CleanableItem& item : items) {
        if (item.path.empty() || item.path.starts_with(kSimulatorRuntimePathPrefix)) continue;
        // Example: items /a, /b, /c with removed {/a} and protected {/b} leave only /c.
        if (result.removedPaths.contains(item.path) || protectedPaths.contains(item.path)) continue;
        survivors.push_back(item);
    }
    return survivors;
}

void CleanupRuns::startCleanWithAccessCheck(std::vector<CleanableItem> items,
                                            PromptContext context) {
    // A copy of the items is kept in the store before access is asked for; the originals then move
    // into the grant callback.
    store_.assign<Field::pendingPermissionRetryItems>(items);
    std::vector<std::string> paths;
    paths.reserve(items.size());
    for (const CleanableItem& item : items) paths.push_back(item.path);
    permission_.coordinator().requestAccess(
        context, std::move(paths),
        [this, guard = store_.guard(), items = std::move(items), context]() {
            if (!guard.expired()) scheduleCleanupRetry(items, context);
        });
}

void CleanupRuns::scheduleCleanupRetry(std::vector<CleanableItem> items, PromptContext context) {
    services_.mainQueue.post([this, guard = store_.guard(), items = std::move(items),
                              context = std::move(context)]() mutable {
        if (!guard.expired()) retryPendingCleanup(std::move(items), std::move(context), {});
    });
}

void CleanupRuns::retryPendingCleanup(std::vector<CleanableItem> items, PromptContext context,
                                      std::function<void()> onDone) {
    {
        // The pending items and error state are cleared first, in one batch, even when there is
        // nothing to retry.
        AppStateStore::Batch batch(store_);
        store_.assign<Field::pendingPermissionRetryItems>({});
        store_.assign<Field::cleanError>(std::nullopt);
        store_.assign<Field::cleanErrorIsFDAFixable>(false);
    }
    if (items.empty()) {
        if (onDone) onDone();
        return;
    }
    // For an uninstall the paths, with duplicates merged by the set, go to the related-file
    // removal, and onDone runs at once without waiting for it.
    if (std::holds_alternative<PromptContext::Uninstall>(context.value())) {
        std::set<std::string> paths;
        for (const CleanableItem& item : items) paths.insert(item.path);
        relatedFiles_.removeSelectedFiles(std::move(paths));
        if (onDone) onDone();
        return;
    }
    clean(std::move(items), std::move(onDone));
}

void playCompletionFeedback(CompletionFeedback& feedback, const UserDefaults& defaults) {
    feedback.performHapticFeedback();
    // The haptic pulse always plays; the sound only when the soundEffects setting reads true.
    if (settings::soundEffects.read(defaults)) feedback.playSound(kCompletionSound);
}

}  // namespace sorvane

/*
 * Drives scan walks: a start resets the store in one batch, raises the scan token and builds a
 * Walk; performStep publishes progress and asks the scanner for one category, stepFinished stores
 * the result and steps to the next index, and complete publishes the end. Interactive walks begin
 * in a later turn and report paths to the ticker; scheduled ones begin at once and end through
 * their completion.
 */
#include "state/ScanRuns.h"

#include <algorithm>

#include "state/DerivedValues.h"

namespace sorvane {
namespace {

using Field = AppStateField;

}  // namespace

// Shared by the steps and the scanner callbacks, so it stays alive until the last callback of its
// walk has run.
struct ScanRuns::Walk {
    std::vector<CleaningCategory> categories;
    uint64_t generation = 0;
    std::stop_source stop;
    // The scheduler's run, with what it does once complete.
    std::function<void(int64_t)> scheduledCompletion;
    bool scheduled() const { return static_cast<bool>(scheduledCompletion); }
};

void ScanRuns::startScan(std::vector<CleaningCategory> categories, bool resetResults) {
    AppStateStore::Batch batch(store_);
    // Raising the token makes every earlier walk non-current, so its pending results and path
    // reports are dropped.
    scanGeneration_ += 1;
    store_.assign<Field::scanWasCancelled>(false);
    store_.assign<Field::totalFreedSpace>(0);
    store_.assign<Field::scanProgress>(0.0);
    store_.assign<Field::scanState>(ScanStateScanning{0, tr("Preparing...").toStdString()});
    if (resetResults) {
        store_.assign<Field::categoryResults>({});
        store_.assign<Field::totalJunkSize>(0);
        store_.assign<Field::selectedCleanupItems>({});
        store_.assign<Field::deselectedItems>({});
    }
    auto walk = std::make_shared<Walk>();
    walk->categories = std::move(categories);
    walk->generation = scanGeneration_;
    // A walk still stored here is not stopped: the new token ends it at its next check.
    scanTask_ = walk->stop;
    // The first step runs in a later turn, and only if the store still exists.
    services_.mainQueue.post([this, guard = store_.guard(), walk] {
        if (!guard.expired()) performStep(walk, 0);
    });
}

void ScanRuns::startScheduledScan(std::vector<CleaningCategory> categories,
                                  std::function<void(int64_t found)> completed) {
    AppStateStore::Batch batch(store_);
    scanGeneration_ += 1;
    store_.assign<Field::scanWasCancelled>(false);
    store_.assign<Field::selectedCleanupItems>({});
    store_.assign<Field::deselectedItems>({});
    store_.assign<Field::categoryResults>({});
    store_.assign<Field::totalJunkSize>(0);
    auto walk = std::make_shared<Walk>();
    walk->categories = std::move(categories);
    walk->generation = scanGeneration_;
    walk->scheduledCompletion = std::move(completed);
    performStep(walk, 0);
}

void ScanRuns::rescanCategory(CleaningCategory category) {
    if (isBusy(store_.fields().scanState)) return;
    const std::vector<CleaningCategory> scannable = defaultScanCategories();
    if (std::find(scannable.begin(), scannable.end(), category) == scannable.end()) return;
    startScan({category}, false);
}

void ScanRuns::cancelScan() {
    // Scheduled walks also publish the scanning state, so this cancels them too; having stored no
    // stop source, they end through the raised token alone.
    if (!std::holds_alternative<ScanStateScanning>(store_.fields().scanState)) return;
    if (scanTask_) {
        scanTask_->request_stop();
        scanTask_.reset();
    }
    scanGeneration_ += 1;
    AppStateStore::Batch batch(store_);
    store_.assign<Field::scanWasCancelled>(true);
    ticker_.setPath(std::string());
    // Without any stored result the screen returns to idle; otherwise the partial results are
    // shown as completed.
    if (store_.fields().categoryResults.empty()) {
        store_.assign<Field::scanState>(ScanStateIdle{});
    } else {
        store_.assign<Field::scanState>(ScanStateCompleted{});
    }
}

bool ScanRuns::isCurrent(const Walk& walk) const {
    return !walk.stop.stop_requested() && walk.generation == scanGeneration_;
}

void ScanRuns::performStep(const std::shared_ptr<Walk>& walk, size_t index) {
    const size_t count = walk->categories.size();
    // Right after the last result was stored, in the same turn: nothing can have intervened.
    if (count > 0 && index == count) {
        complete(*walk);
        return;
    }
    if (!isCurrent(*walk)) return;
    // An empty category list completes at once; with three categories, progress reads 0, 1/3 and
    // 2/3 before complete sets 1.0.
    if (count == 0) {
        complete(*walk);
        return;
    }
    const CleaningCategory category = walk->categories[index];
    {
        AppStateStore::Batch batch(store_);
        const double progress = static_cast<double>(index) / static_cast<double>(count);
        const std::string& name = displayName(category);
        store_.assign<Field::scanProgress>(progress);
        store_.assign<Field::currentScanCategory>(name);
        store_.assign<Field::scanState>(ScanStateScanning{progress, name});
        // Interactive walks forget the user's selection changes of each category as it is scanned;
        // scheduled walks dropped them all at their start.
        if (!walk->scheduled()) selection_.clearSelection(category);
    }
    ScanService::PathReport report;
    if (!walk->scheduled()) report = makePathReport(walk->generation);
    services_.scanner.scan(category, std::move(report), walk->stop.get_token(),
                           [this, guard = store_.guard(), walk, index](CategoryResult result) {
                               if (!guard.expired()) stepFinished(walk, index, std::move(result));
                           });
}

void ScanRuns::stepFinished(const std::shared_ptr<Walk>& walk, size_t index,
                            CategoryResult result) {
    // A result for a superseded or cancelled walk is discarded without touching the store.
    if (!isCurrent(*walk)) return;
    AppStateStore::Batch batch(store_);
    const CleaningCategory category = walk->categories[index];
    CategoryResult kept = selection_.applyExcludedPaths(result);
    // A category listed twice overwrites its earlier entry, and the total is summed again over
    // every stored result.
    store_.edit<Field::categoryResults>(
        [&](CategoryResults& results) { results[category] = std::move(kept); });
    store_.assign<Field::totalJunkSize>(sumOfResultTotals(store_.fields().categoryResults));
    performStep(walk, index + 1);
}

void ScanRuns::complete(const Walk& walk) {
    int64_t found = 0;
    {
        AppStateStore::Batch batch(store_);
        store_.assign<Field::scanProgress>(1.0);
        if (!walk.scheduled()) ticker_.setPath(std::string());
        store_.assign<Field::lastScanDate>(services_.context.clock().now());
        store_.assign<Field::scanState>(ScanStateCompleted{});
        found = store_.fields().totalJunkSize;
        // Only an interactive walk stored a stop source and sent path reports, so only it clears
        // them and asks for fresh disk figures.
        if (!walk.scheduled()) {
            scanTask_.reset();
            refresh_.refreshDiskInfoLater();
        }
    }
    // Called after the batch's block has ended, so the completion sees the run already published
    // as complete.
    if (walk.scheduled()) walk.scheduledCompletion(found);
}

ScanService::PathReport ScanRuns::makePathReport(uint64_t generation) {
    // Runs on the engine's thread: it only posts, and only the main thread looks at the run.
    Executor& mainQueue = services_.mainQueue;
    // The captured token ignores reports of an older run; since the scanner queues every report
    // before its result, none is handled after complete has cleared the ticker.
    return [this, &mainQueue, guard = store_.guard(), generation](const std::string& path) {
        mainQueue.post([this, guard, path, generation] {
            if (!guard.expired() && generation == scanGeneration_) ticker_.setPath(path);
        });
    };
}

}  // namespace sorvane

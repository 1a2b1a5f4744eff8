// Scan runs: a walk over categories, one engine call at a time, resumed on the main thread from
// each result. A run is current while its token is the container's scan token and its stop
// source has not been asked to stop; anything that arrives for another run is dropped.

#include <algorithm>

#include "state/AppState.h"

namespace sorvane {

struct AppState::ScanWalk {
    std::vector<CleaningCategory> categories;
    uint64_t generation = 0;
    std::stop_source stop;
};

void AppState::startScan(std::vector<CleaningCategory> categories, bool resetResults) {
    UpdateBatch batch(*this);
    scanGeneration_ = newToken();
    assign(scanWasCancelled_, false, Field::scanWasCancelled);
    assign(totalFreedSpace_, int64_t{0}, Field::totalFreedSpace);
    assign(scanProgress_, 0.0, Field::scanProgress);
    assign(scanState_, ScanStateScanning{0, tr("Preparing...").toStdString()}, Field::scanState);
    if (resetResults) {
        assign(categoryResults_, std::map<CleaningCategory, CategoryResult>{},
               Field::categoryResults);
        assign(totalJunkSize_, int64_t{0}, Field::totalJunkSize);
        assign(selectedCleanupItems_, std::unordered_set<Uuid>{}, Field::selectedCleanupItems);
        assign(deselectedItems_, std::unordered_set<Uuid>{}, Field::deselectedItems);
    }
    auto walk = std::make_shared<ScanWalk>();
    walk->categories = std::move(categories);
    walk->generation = scanGeneration_;
    // A walk still stored here is not stopped: the new token ends it at its next check.
    scanTask_ = walk->stop;
    services_.mainQueue.post([self = weakSelf(), walk] {
        if (self) self->performScanStep(walk, 0);
    });
}

void AppState::rescanCategory(CleaningCategory category) {
    if (isBusy(scanState_)) return;
    const std::vector<CleaningCategory> scannable = defaultScanCategories();
    if (std::find(scannable.begin(), scannable.end(), category) == scannable.end()) return;
    startScan({category}, false);
}

void AppState::cancelScan() {
    if (!std::holds_alternative<ScanStateScanning>(scanState_)) return;
    if (scanTask_) {
        scanTask_->request_stop();
        scanTask_.reset();
    }
    scanGeneration_ = newToken();
    UpdateBatch batch(*this);
    assign(scanWasCancelled_, true, Field::scanWasCancelled);
    scanTicker_.setPath(std::string());
    if (categoryResults_.empty()) {
        assign(scanState_, ScanStateIdle{}, Field::scanState);
    } else {
        assign(scanState_, ScanStateCompleted{}, Field::scanState);
    }
}

bool AppState::isCurrent(const ScanWalk& walk) const {
    return !walk.stop.stop_requested() && walk.generation == scanGeneration_;
}

void AppState::performScanStep(const std::shared_ptr<ScanWalk>& walk, size_t index) {
    const size_t count = walk->categories.size();
    // Right after the last result was stored, in the same turn: nothing can have intervened.
    if (count > 0 && index == count) {
        completeScan();
        return;
    }
    if (!isCurrent(*walk)) return;
    if (count == 0) {
        completeScan();
        return;
    }
    const CleaningCategory category = walk->categories[index];
    {
        UpdateBatch batch(*this);
        const double progress = static_cast<double>(index) / static_cast<double>(count);
        const std::string& name = displayName(category);
        assign(scanProgress_, progress, Field::scanProgress);
        assign(currentScanCategory_, name, Field::currentScanCategory);
        assign(scanState_, ScanStateScanning{progress, name}, Field::scanState);
        clearSelection(category);
    }
    services_.scanner.scan(category, makeScanPathReport(walk->generation), walk->stop.get_token(),
                           [self = weakSelf(), walk, index](CategoryResult result) {
                               if (self) self->scanStepFinished(walk, index, std::move(result));
                           });
}

void AppState::scanStepFinished(const std::shared_ptr<ScanWalk>& walk, size_t index,
                                CategoryResult result) {
    if (!isCurrent(*walk)) return;
    UpdateBatch batch(*this);
    categoryResults_[walk->categories[index]] = applyExcludedPaths(result);
    published(Field::categoryResults);
    assign(totalJunkSize_, sumOfResultTotals(), Field::totalJunkSize);
    performScanStep(walk, index + 1);
}

void AppState::completeScan() {
    UpdateBatch batch(*this);
    assign(scanProgress_, 1.0, Field::scanProgress);
    scanTicker_.setPath(std::string());
    assign(lastScanDate_, std::optional<Date>(services_.system.clock().now()), Field::lastScanDate);
    assign(scanState_, ScanStateCompleted{}, Field::scanState);
    scanTask_.reset();
    services_.mainQueue.post([self = weakSelf()] {
        if (self) self->refreshDiskInfo();
    });
}

ScanService::PathReport AppState::makeScanPathReport(uint64_t generation) {
    // Runs on the engine's thread: it only posts, and only the main thread looks at `self`.
    Executor& mainQueue = services_.mainQueue;
    return [&mainQueue, self = weakSelf(), generation](const std::string& path) {
        mainQueue.post([self, path, generation] {
            if (self) self->updateScanPath(path, generation);
        });
    };
}

void AppState::updateScanPath(const std::string& path, uint64_t generation) {
    if (generation == scanGeneration_) scanTicker_.setPath(path);
}

}  // namespace sorvane

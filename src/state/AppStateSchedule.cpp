// Scheduled scans: the guard, the quiet scan walk of the configured categories, the automatic
// cleanup and the notification of what was found.

#include <algorithm>

#include "platform/ByteCount.h"
#include "state/AppState.h"
#include "state/FormatPlaceholders.h"

namespace sorvane {
namespace {

constexpr std::string_view kOnboardingCompleteKey = "Sorvane.OnboardingComplete";

}  // namespace

void AppState::startScheduler() {
    scheduler_.setOnTrigger([self = weakSelf()] {
        if (self) self->runScheduledScan();
    });
    // Only here: a schedule enabled later in the run arms nothing until the next launch.
    if (services_.system.defaults().boolean(kOnboardingCompleteKey).valueOr(false)) {
        scheduler_.start();
    }
}

bool AppState::canRunScheduledScan(bool appIsActive) const {
    if (isBusy(scanState_)) return false;
    if (std::holds_alternative<ScanStateCompleted>(scanState_) && appIsActive) return false;
    if (isScanningAppFiles_ || isRemovingAppFiles_ || isSearchingOrphans_) return false;
    // A coordinator not made yet has never been asked.
    return !(permissionCoordinator_ && permissionCoordinator_->isRequesting());
}

void AppState::runScheduledScan() {
    const bool appIsActive = isApplicationActive_ && isApplicationActive_();
    if (!canRunScheduledScan(appIsActive)) return;
    // A category listed twice is scanned twice; its second result replaces the first.
    const std::vector<CleaningCategory> scannable = defaultScanCategories();
    std::vector<CleaningCategory> categories;
    for (CleaningCategory category : scheduler_.config().categoriesToScan) {
        if (std::find(scannable.begin(), scannable.end(), category) != scannable.end()) {
            categories.push_back(category);
        }
    }
    if (categories.empty()) return;

    UpdateBatch batch(*this);
    scanGeneration_ = newToken();
    assign(scanWasCancelled_, false, Field::scanWasCancelled);
    assign(selectedCleanupItems_, std::unordered_set<Uuid>{}, Field::selectedCleanupItems);
    assign(deselectedItems_, std::unordered_set<Uuid>{}, Field::deselectedItems);
    assign(categoryResults_, std::map<CleaningCategory, CategoryResult>{}, Field::categoryResults);
    assign(totalJunkSize_, int64_t{0}, Field::totalJunkSize);
    walkScheduledScan(std::move(categories));
}

void AppState::completeScheduledScan() {
    int64_t found = 0;
    {
        UpdateBatch batch(*this);
        assign(scanProgress_, 1.0, Field::scanProgress);
        assign(lastScanDate_, std::optional<Date>(services_.system.clock().now()),
               Field::lastScanDate);
        assign(scanState_, ScanStateCompleted{}, Field::scanState);
        found = totalJunkSize_;
    }
    const ScheduleConfig config = scheduler_.config();
    // With the selection changes forgotten, this is the scanners' own choice.
    if (config.autoClean && selectedCleanupSize() >= config.minimumCleanSize) {
        cleanSelectedItems();
    }
    if (config.notifyOnCompletion) postScanCompletionNotification(found);
}

void AppState::postScanCompletionNotification(int64_t totalSize) {
    LocalNotification notification;
    notification.identifier = Uuid::generate().toString();
    notification.title = "Velvoro";
    notification.body =
        fillPlaceholders(tr("Found %@ of junk files.").toStdString(), {formatByteCount(totalSize)});
    services_.notifier.post(notification);
}

}  // namespace sorvane

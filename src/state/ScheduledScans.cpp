/*
 * Connects the scheduler's trigger to a quiet scan: the guard decides whether a run may start, the
 * configured categories are narrowed to the default ones, and on completion the scan may be
 * followed by an automatic cleanup and a notification of the bytes found.
 */
#include "state/ScheduledScans.h"

#include <algorithm>

#include "platform/ByteCount.h"
#include "platform/Settings.h"
#include "state/DerivedValues.h"
#include "state/FormatPlaceholders.h"

namespace sorvane {

ScheduledScans::ScheduledScans(AppStateStore& store, StateServices& services, ScanRuns& scans,
                               CleanupRuns& cleanups, PermissionRequest& permission)
    : store_(store),
      services_(services),
      scans_(scans),
      cleanups_(cleanups),
      permission_(permission),
      scheduler_(services.context.defaults(), services.context.clock(), services.timers,
                 services.mainQueue) {}

void ScheduledScans::start() {
    scheduler_.setOnTrigger([this, guard = store_.guard()] {
        if (!guard.expired()) runScheduledScan();
    });
    if (settings::onboardingComplete.read(services_.context.defaults())) {
        scheduler_.start();
    }
}

bool ScheduledScans::canRunScheduledScan(bool appIsActive) const {
    const AppStateFields& fields = store_.fields();
    if (isBusy(fields.scanState)) return false;
    // An idle screen may be scanned over even while the application is active; completed results
    // are replaced only in the background.
    if (std::holds_alternative<ScanStateCompleted>(fields.scanState) && appIsActive) return false;
    if (fields.isScanningAppFiles || fields.isRemovingAppFiles || fields.isSearchingOrphans) {
        return false;
    }
    return !permission_.isRequesting();
}

void ScheduledScans::runScheduledScan() {
    const bool appIsActive = isApplicationActive_ && isApplicationActive_();
    if (!canRunScheduledScan(appIsActive)) return;
    // A category listed twice is scanned twice; its second result replaces the first.
    const std::vector<CleaningCategory> scannable = defaultScanCategories();
    std::vector<CleaningCategory> categories;
    // The configured order is kept, and categories outside the default list are dropped.
    for (CleaningCategory category : scheduler_.config().categoriesToScan) {
        if (std::find(scannable.begin(), scannable.end(), category) != scannable.end()) {
            categories.push_back(category);
        }
    }
    // The scheduler has already moved its dates on before triggering, so a run with nothing left
    // to scan waits a full interval.
    if (categories.empty()) return;
    scans_.startScheduledScan(std::move(categories),
                              [this](int64_t found) { scanCompleted(found); });
}

void ScheduledScans::scanCompleted(int64_t found) {
    const ScheduleConfig config = scheduler_.config();
    // With the selection changes forgotten, this is the scanners' own choice.
    if (config.autoClean && selectedBytesOf(store_.fields()) >= config.minimumCleanSize) {
        cleanups_.cleanSelectedItems(std::nullopt);
    }
    if (config.notifyOnCompletion) postScanCompletionNotification(found);
}

void ScheduledScans::postScanCompletionNotification(int64_t totalSize) {
    LocalNotification notification;
    // Each notification gets a fresh identifier.
    notification.identifier = Uuid::generate().toString();
    notification.title = "Velvoro";
    notification.body =
        fillPlaceholders(tr("Found %@ of junk files.").toStdString(), {formatByteCount(totalSize)});
    services_.notifier.post(notification);
}

}  // namespace sorvane

#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <functional>

#include "state/AppStateStore.h"
#include "state/CleanupRuns.h"
#include "state/PermissionRequest.h"
#include "state/ScanRuns.h"
#include "state/SchedulerService.h"
#include "state/StateServices.h"

namespace sorvane {

// Scheduled scans: the scheduler, the guard, the quiet scan of the configured categories, the
// automatic cleanup and the notification of what was found.
// Thread affinity: the main thread. Everything handed in must outlive it.
class ScheduledScans {
    // The container's texts keep the container's translation context.
    Q_DECLARE_TR_FUNCTIONS(AppState)

public:
    ScheduledScans(AppStateStore& store, StateServices& services, ScanRuns& scans,
                   CleanupRuns& cleanups, PermissionRequest& permission);

    SchedulerService& scheduler() { return scheduler_; }
    // Gives the scheduler its trigger and arms it once onboarding is complete. Only at start-up:
    // a schedule enabled later in the run arms nothing until the next launch.
    void start();
    // The scheduler's run: a scan of the configured default categories, then, when so
    // configured, an automatic cleanup of a large enough selection and a notification of the
    // bytes found. Nothing when the guard refuses.
    void runScheduledScan();
    // False while other work runs (a scan, a cleanup, a related-file search or removal, a
    // leftover search, an open access request) or while the user may be looking at results.
    bool canRunScheduledScan(bool appIsActive) const;
    // How a run asks whether the application is the frontmost one; without it the application
    // counts as in the background.
    void setApplicationActiveQuery(std::function<bool()> query) {
        isApplicationActive_ = std::move(query);
    }

private:
    void scanCompleted(int64_t found);
    // Posts "Found <bytes> of junk files." under the product's name.
    void postScanCompletionNotification(int64_t totalSize);

    AppStateStore& store_;
    StateServices& services_;
    ScanRuns& scans_;
    CleanupRuns& cleanups_;
    PermissionRequest& permission_;
    std::function<bool()> isApplicationActive_;
    SchedulerService scheduler_;
};

}  // namespace sorvane

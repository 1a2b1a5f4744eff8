/*
 * Publishes the disk figures and the Full Disk Access answer into the store. The disk figures come
 * through the scan engine's callback. The probe runs on the background executor and posts its
 * answer back to the main queue. Each callback checks the store's guard before writing.
 */
#include "state/StatusRefresh.h"

namespace sorvane {

using Field = AppStateField;

void StatusRefresh::refreshDiskInfo(std::function<void()> onDone) {
    services_.scanner.readDiskInfo(
        [this, guard = store_.guard(), onDone = std::move(onDone)](DiskInfo info) {
            if (guard.expired()) return;
            store_.assign<Field::diskInfo>(info);
            if (onDone) onDone();
        });
}

void StatusRefresh::refreshDiskInfoLater() {
    services_.mainQueue.post([this, guard = store_.guard()] {
        if (!guard.expired()) refreshDiskInfo();
    });
}

void StatusRefresh::refreshFullDiskAccess() {
    const FullDiskAccessProbe& probe = services_.accessProbe;
    Executor& mainQueue = services_.mainQueue;
    services_.background.post([this, &probe, &mainQueue, guard = store_.guard()] {
        const bool granted = probe.hasFullDiskAccess();
        // The guard and the answer are handed to a second main-queue task, so the store is only
        // touched on the main thread. The probe and the queue are captured by reference and must
        // outlive both tasks.
        mainQueue.post([this, guard, granted] {
            if (!guard.expired()) store_.assign<Field::hasFullDiskAccess>(granted);
        });
    });
}

}  // namespace sorvane

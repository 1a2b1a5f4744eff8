#pragma once

#include <functional>

#include "state/AppStateStore.h"
#include "state/StateServices.h"

namespace sorvane {

// The container's two refreshes of what it shows about the machine: the disk figures, read by the
// scan engine, and the Full Disk Access answer, probed off the main thread. Each publishes its
// answer (also an equal one) in a later main-thread turn, and nothing once the store is gone.
// Thread affinity: the main thread. The store and the services must outlive it.
class StatusRefresh {
public:
    StatusRefresh(AppStateStore& store, StateServices& services)
        : store_(store), services_(services) {}

    // `onDone` runs after publishing.
    void refreshDiskInfo(std::function<void()> onDone = {});
    void refreshFullDiskAccess();
    // Asks for refreshDiskInfo() in a later turn.
    void refreshDiskInfoLater();

private:
    AppStateStore& store_;
    StateServices& services_;
};

}  // namespace sorvane

#pragma once

#include <QCoreApplication>
#include <string>
#include <vector>

#include "state/AppStateStore.h"
#include "state/FullDiskAccessProbe.h"

namespace sorvane {

// The failure state of the latest cleanup run: whether something failed, the text for the user,
// whether Full Disk Access would fix it, and every surviving item kept for a retry. Each run's
// update overwrites all four; nothing accumulates.
// Thread affinity: the main thread. The store and the probe must outlive it.
class CleanupFailure {
    // The container's texts keep the container's translation context.
    Q_DECLARE_TR_FUNCTIONS(AppState)

public:
    CleanupFailure(AppStateStore& store, const FullDiskAccessProbe& probe)
        : store_(store), probe_(probe) {}

    // Describes a run from its merged messages and its survivors (items still there that count
    // as failures). Access is probed now, on the calling thread, only when something failed.
    void update(const std::vector<std::string>& messages,
                const std::vector<CleanableItem>& survivors);

private:
    AppStateStore& store_;
    const FullDiskAccessProbe& probe_;
};

}  // namespace sorvane

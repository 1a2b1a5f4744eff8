#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ScanContext.h"

namespace sorvane {

// The purgeable space of the startup volume (one selected item, when there is any) and the local
// snapshots beside it (unselected). The total is the purgeable figure alone.
CategoryResult scanPurgeableSpace(ScanContext& scan);

// One local snapshot: its name as the snapshot tool prints it, its data size (> 0) and the time
// stamp read from the name.
struct SnapshotInfo {
    std::string name;
    int64_t size = 0;
    std::optional<Date> date;
    friend bool operator==(const SnapshotInfo&, const SnapshotInfo&) = default;
};

// The snapshots the snapshot tool lists, each with its size from the volume tool's listing
// (read once for all of them); snapshots without a size are left out.
std::vector<SnapshotInfo> getLocalSnapshots(ScanContext& scan);
// The snapshot's data size from the volume tool's listing; 0 when it cannot be found.
int64_t getSnapshotSize(ScanContext& scan, const std::string& name);

}  // namespace sorvane

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ScanContext.h"

namespace sorvane {

// The cache and log folders of the container tools below the home folder, then, when docker is
// installed and reports reclaimable space, one unselected prune item without a path.
CategoryResult scanDockerCache(ScanContext& scan);

// Bytes that the container engine reports as reclaimable (saturating sum), or none when the
// query was cancelled or failed.
std::optional<int64_t> reclaimableDockerSpace(ScanContext& scan, const std::string& dockerBin);

}  // namespace sorvane

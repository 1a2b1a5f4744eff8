#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ScanContext.h"

namespace sorvane {

// Small pieces shared by the scanners that measure tool caches (Homebrew, Node, Docker).

// The first path of the list at which something exists (existence only, not executability).
std::optional<std::string> firstExistingPath(const ScanContext& scan,
                                             const std::vector<std::string>& paths);

// A selected item of the folder when it exists and holds data, measured by the scan.
std::optional<CleanableItem> measuredFolderItem(ScanContext& scan, const std::string& path,
                                                std::string name, CleaningCategory category);

}  // namespace sorvane

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ScanEngine.h"

namespace sorvane {

// Small pieces shared by the scanners that measure tool caches (Homebrew, Node, Docker).

// True when something exists at the path, following a final symbolic link.
bool pathExists(const std::string& path);

// The first path of the list at which something exists (existence only, not executability).
std::optional<std::string> firstExistingPath(const std::vector<std::string>& paths);

// A selected item of the folder when it exists and holds data, measured by the engine.
std::optional<CleanableItem> measuredFolderItem(ScanEngine& engine, ScanRun& run,
                                                const std::string& path, std::string name,
                                                CleaningCategory category);

}  // namespace sorvane

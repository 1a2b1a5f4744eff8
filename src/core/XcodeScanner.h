#pragma once

#include <optional>
#include <vector>

#include "core/ScanContext.h"
#include "core/SimulatorRuntimeSupport.h"

namespace sorvane {

// What the developer tools leave behind: eleven fixed folders below the home folder, then the
// installed simulator runtimes (unselected managed items).
CategoryResult scanXcodeFolders(ScanContext& scan);

// The runtime items, none when the developer tools are missing or failed or the scan was stopped.
// Reports each item's name as progress.
std::vector<CleanableItem> scanSimulatorRuntimes(ScanContext& scan);
// The sorted runtimes, none when the tool failed or its output was unreadable.
std::optional<std::vector<SimulatorRuntimeSupport::RuntimeInfo>> listSimulatorRuntimes(
    ScanContext& scan);

}  // namespace sorvane

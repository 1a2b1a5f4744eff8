#pragma once

#include "core/ScanContext.h"

namespace sorvane {

// Homebrew's download cache: the default folder below the home folder and, when Homebrew is
// installed, the folder it reports, measured only when it lies in a trusted cache root.
CategoryResult scanBrewCache(ScanContext& scan);

}  // namespace sorvane

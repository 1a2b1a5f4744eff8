#pragma once

#include "core/ScanContext.h"

namespace sorvane {

// Applications in the applications folder and the home's whose binaries carry slices this
// machine does not run, one unselected item each.
CategoryResult scanUniversalBinaries(ScanContext& scan);

}  // namespace sorvane

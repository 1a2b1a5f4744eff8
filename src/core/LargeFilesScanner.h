#pragma once

#include "core/ScanContext.h"

namespace sorvane {

// Large and old files below the Downloads, Documents and Desktop folders, under the rules the
// settings hold at the start of the scan (size threshold, age, excluded folders, hidden files).
// The items are unselected, largest first.
CategoryResult scanLargeFiles(ScanContext& scan);

}  // namespace sorvane

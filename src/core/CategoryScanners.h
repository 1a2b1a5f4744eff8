#pragma once

#include "core/ScanContext.h"

namespace sorvane {

// One scanner per cleaning category, each a function of the scan it runs in.
using CategoryScanner = CategoryResult (*)(ScanContext& scan);

// The scanner of a category; none for smartScan, whose result is always empty.
CategoryScanner categoryScanner(CleaningCategory category);

}  // namespace sorvane

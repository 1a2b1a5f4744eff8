#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanUniversalBinaries(ScanRun&) {
    return CategoryResult::make(CleaningCategory::universalBinaries, {});
}

}  // namespace sorvane

#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanLargeFiles(ScanRun&) {
    return CategoryResult::make(CleaningCategory::largeFiles, {});
}

}  // namespace sorvane

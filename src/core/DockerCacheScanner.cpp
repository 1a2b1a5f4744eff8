#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanDockerCache(ScanRun&) {
    return CategoryResult::make(CleaningCategory::dockerCache, {});
}

}  // namespace sorvane

#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanNodeCache(ScanRun&) {
    return CategoryResult::make(CleaningCategory::nodeCache, {});
}

}  // namespace sorvane

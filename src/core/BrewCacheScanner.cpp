#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanBrewCache(ScanRun&) {
    return CategoryResult::make(CleaningCategory::brewCache, {});
}

}  // namespace sorvane

#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanPurgeableSpace(ScanRun&) {
    return CategoryResult::make(CleaningCategory::purgeableSpace, {});
}

}  // namespace sorvane

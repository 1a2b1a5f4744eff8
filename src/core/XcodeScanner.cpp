#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanXcodeFolders(ScanRun&) {
    return CategoryResult::make(CleaningCategory::xcodeJunk, {});
}

}  // namespace sorvane

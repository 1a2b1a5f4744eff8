#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: each yields an empty result.
CategoryResult ScanEngine::scanSystemFolders(ScanRun&) {
    return CategoryResult::make(CleaningCategory::systemJunk, {});
}
CategoryResult ScanEngine::scanUserCaches(ScanRun&) {
    return CategoryResult::make(CleaningCategory::userCache, {});
}
CategoryResult ScanEngine::scanAIApps(ScanRun&) {
    return CategoryResult::make(CleaningCategory::aiApps, {});
}
CategoryResult ScanEngine::scanMailAttachments(ScanRun&) {
    return CategoryResult::make(CleaningCategory::mailAttachments, {});
}
CategoryResult ScanEngine::scanTrash(ScanRun&) {
    return CategoryResult::make(CleaningCategory::trashBins, {});
}

}  // namespace sorvane

#include "core/ScanEngine.h"

namespace sorvane {

// Not built yet: yields an empty result.
CategoryResult ScanEngine::scanLanguageFiles(ScanRun&) {
    return CategoryResult::make(CleaningCategory::languageFiles, {});
}

}  // namespace sorvane

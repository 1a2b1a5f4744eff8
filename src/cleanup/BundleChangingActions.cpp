#include "cleanup/CleaningEngine.h"

namespace sorvane {

// --- Not built yet: each action answers that it is not available and never reports success. ---

bool CleaningEngine::isSafeLanguageFilePath(const std::string&) const { return false; }

ActionOutcome CleaningEngine::thinUniversalBinaryItem(const CleanableItem&) {
    std::lock_guard lock(mutex_);
    return ActionOutcome::notRun("Removing unused architectures is not available");
}

ActionOutcome CleaningEngine::removeLanguageFileItem(const CleanableItem&) {
    std::lock_guard lock(mutex_);
    return ActionOutcome::notRun("Removing language files is not available");
}

}  // namespace sorvane

#include "cleanup/CleaningEngine.h"

namespace sorvane {

// --- Not built yet: each action answers that it is not available and never reports success. ---

ActionOutcome CleaningEngine::pruneDockerSystem() {
    std::lock_guard lock(mutex_);
    return ActionOutcome::notRun("Cleaning the container engine is not available");
}

ActionOutcome CleaningEngine::deleteSimulatorRuntime(const std::string&, int64_t) {
    std::lock_guard lock(mutex_);
    return ActionOutcome::notRun("Removing simulator runtimes is not available");
}

ActionOutcome CleaningEngine::purgePurgeableSpace() {
    std::lock_guard lock(mutex_);
    return ActionOutcome::notRun("Freeing purgeable space is not available");
}

}  // namespace sorvane

#include "cleanup/CleaningEngine.h"

namespace sorvane {

// --- Not built yet: the administrator pass removes nothing and says so. ---
CleanupOutcome CleaningEngine::cleanWithAdminPrivileges(const std::vector<CleanableItem>& items) {
    std::lock_guard lock(mutex_);
    CleanupOutcome outcome;
    for (const CleanableItem& item : items) {
        outcome.messages.push_back(item.name + " at " + item.path +
                                   ": administrator removal is not available");
    }
    return outcome;
}

}  // namespace sorvane

#pragma once

#include <functional>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "core/ScanModels.h"

namespace sorvane {

// What the state container needs of the cleanup engine: the per-item removal pass and the
// administrator pass, each delivering its outcome later on the main thread.
//
// Contract: an operation returns at once; `done` runs exactly once, on the main thread, in a
// later turn. `progress` receives the fraction of items handled after each item, on the engine's
// thread, and never waits for the main thread.
class CleanupService {
public:
    virtual ~CleanupService() = default;

    virtual void cleanItems(std::vector<CleanableItem> items, std::function<void(double)> progress,
                            std::function<void(CleanupOutcome)> done) = 0;
    virtual void cleanWithAdminPrivileges(std::vector<CleanableItem> items,
                                          std::function<void(CleanupOutcome)> done) = 0;
};

}  // namespace sorvane

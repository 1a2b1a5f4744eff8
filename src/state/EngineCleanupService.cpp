/*
 * Hands each cleanup pass to the background executor through runOffMainThread, which posts its
 * outcome to the main queue; the items and progress callback move into the worker task, while the
 * engine is captured by reference.
 */
#include "state/EngineCleanupService.h"

#include "state/OffMainThread.h"

namespace sorvane {

void EngineCleanupService::cleanItems(std::vector<CleanableItem> items,
                                      std::function<void(double)> progress,
                                      std::function<void(CleanupOutcome)> done) {
    runOffMainThread<CleanupOutcome>(
        background_, mainQueue_,
        [&engine = engine_, items = std::move(items), progress = std::move(progress)] {
            // The engine always gets a callable, called on the worker; an empty progress function
            // simply drops the fractions.
            return engine.cleanItems(items, [&progress](double fraction) {
                if (progress) progress(fraction);
            });
        },
        std::move(done));
}

void EngineCleanupService::cleanWithAdminPrivileges(std::vector<CleanableItem> items,
                                                    std::function<void(CleanupOutcome)> done) {
    runOffMainThread<CleanupOutcome>(
        background_, mainQueue_,
        [&engine = engine_, items = std::move(items)] {
            return engine.cleanWithAdminPrivileges(items);
        },
        std::move(done));
}

}  // namespace sorvane

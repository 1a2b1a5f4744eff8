#pragma once

#include "cleanup/CleaningEngine.h"
#include "platform/Scheduling.h"
#include "state/CleanupService.h"

namespace sorvane {

// The cleanup engine behind the state container's seam: both passes run on the background
// executor (the engine serialises them), progress is handed on from the worker, outcomes are
// posted to the main queue. Work still running holds the engine and the main queue, not the
// adapter: both must outlive the background executor's work.
class EngineCleanupService final : public CleanupService {
public:
    EngineCleanupService(CleaningEngine& engine, Executor& background, Executor& mainQueue)
        : engine_(engine), background_(background), mainQueue_(mainQueue) {}

    void cleanItems(std::vector<CleanableItem> items, std::function<void(double)> progress,
                    std::function<void(CleanupOutcome)> done) override;
    void cleanWithAdminPrivileges(std::vector<CleanableItem> items,
                                  std::function<void(CleanupOutcome)> done) override;

private:
    CleaningEngine& engine_;
    Executor& background_;
    Executor& mainQueue_;
};

}  // namespace sorvane

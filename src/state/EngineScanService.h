#pragma once

#include "core/ScanEngine.h"
#include "platform/Scheduling.h"
#include "state/ScanService.h"

namespace sorvane {

// The scan engine behind the state container's seam: each scan and disk read runs on the
// background executor, its result is posted to the main queue. Work still running holds the engine
// and the main queue, not the adapter: both must outlive the background executor's work.
class EngineScanService final : public ScanService {
public:
    EngineScanService(ScanEngine& engine, Executor& background, Executor& mainQueue)
        : engine_(engine), background_(background), mainQueue_(mainQueue) {}

    void scan(CleaningCategory category, PathReport onPath, std::stop_token stop,
              std::function<void(CategoryResult)> done) override;
    void readDiskInfo(std::function<void(DiskInfo)> done) override;

private:
    ScanEngine& engine_;
    Executor& background_;
    Executor& mainQueue_;
};

}  // namespace sorvane

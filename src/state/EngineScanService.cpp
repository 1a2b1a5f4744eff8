#include "state/EngineScanService.h"

#include "state/OffMainThread.h"

namespace sorvane {

void EngineScanService::scan(CleaningCategory category, PathReport onPath, std::stop_token stop,
                             std::function<void(CategoryResult)> done) {
    // The engine reports paths from the worker before it returns, so every report is posted to
    // the main queue ahead of the result.
    runOffMainThread<CategoryResult>(
        background_, mainQueue_,
        [&engine = engine_, category, onPath = std::move(onPath), stop = std::move(stop)] {
            return engine.scan(category, onPath, stop);
        },
        std::move(done));
}

void EngineScanService::readDiskInfo(std::function<void(DiskInfo)> done) {
    runOffMainThread<DiskInfo>(
        background_, mainQueue_, [&engine = engine_] { return engine.getDiskInfo(); },
        std::move(done));
}

}  // namespace sorvane

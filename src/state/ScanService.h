#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "core/ScanModels.h"

namespace sorvane {

// What the state container needs of the scan engine: one category's result and the disk figures,
// each delivered later on the main thread.
//
// Contract of every implementation: an operation returns at once; its `done` runs exactly once,
// on the main thread, in a later turn than the call. `onPath` runs on whatever thread the engine
// works on, never waits for the main thread, and every report of a scan reaches the main thread's
// queue before that scan's `done` does. A stop request ends the scan early with what it has; the
// result is still delivered.
class ScanService {
public:
    using PathReport = std::function<void(const std::string& path)>;

    virtual ~ScanService() = default;

    virtual void scan(CleaningCategory category, PathReport onPath, std::stop_token stop,
                      std::function<void(CategoryResult)> done) = 0;
    virtual void readDiskInfo(std::function<void(DiskInfo)> done) = 0;
};

}  // namespace sorvane

#pragma once

#include <memory>

#include "platform/Scheduling.h"
#include "tools/StorageExplorer.h"
#include "viewmodel/explorer/StorageMeasurement.h"

namespace sorvane {

// The storage explorer behind the space explorer's seam: each measurement runs on the pool
// through an engine job. A running measurement holds the explorer; the executors must outlive it.
class EngineStorageMeasurement final : public StorageMeasurement {
public:
    EngineStorageMeasurement(std::shared_ptr<StorageExplorer> explorer, Executor& pool,
                             Executor& mainQueue)
        : explorer_(std::move(explorer)), pool_(pool), mainQueue_(mainQueue) {}

    std::shared_ptr<RunningJob> measure(const std::string& folder, QObject* receiver,
                                        Progress onProgress, Done done) override;

private:
    std::shared_ptr<StorageExplorer> explorer_;
    Executor& pool_;
    Executor& mainQueue_;
};

}  // namespace sorvane

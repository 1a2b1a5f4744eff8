#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "state/RunningJob.h"
#include "tools/StorageModels.h"

namespace sorvane {

// What the space explorer asks of the storage explorer: measure one folder, off the main thread.
//
// Contract: measure() returns at once. `onProgress` and `done` run on the main thread, in later
// turns than the call, and only while `receiver` exists (a measurement that ends after its
// screen is gone touches nothing). Reports are coalesced to at most one per main-thread turn,
// the latest always kept; `done` runs once, after every report. cancel() on the returned job asks
// the explorer to stop: `done` then gets the cancelled outcome, or the result when the
// measurement ended first. EngineStorageMeasurement is the real one; tests hold completions.
class StorageMeasurement {
public:
    using Progress = std::function<void(const StorageScanProgress&)>;
    using Done = std::function<void(StorageScanOutcome)>;

    virtual ~StorageMeasurement() = default;
    virtual std::shared_ptr<RunningJob> measure(const std::string& folder, QObject* receiver,
                                                Progress onProgress, Done done) = 0;
};

}  // namespace sorvane

#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "platform/Scheduling.h"
#include "state/RunningJob.h"
#include "system/PerformanceInspector.h"

namespace sorvane {

// What the performance screen needs of the performance inspector: an inspection, and the
// deletion of one local snapshot.
//
// Contract of every implementation: an operation returns at once with the work it started; its
// `done` runs once, on the main thread, in a later turn, and only while `receiver` exists; the
// work itself runs to its end either way. cancel() on the work asks the inspector to stop (a
// stopped inspection reports a cancellation failure). Thread affinity: the main thread.
class InspectionService {
public:
    using Inspected = std::variant<PerformanceInspection, PerformanceFailure>;
    // None when the snapshot is gone.
    using Deleted = std::optional<PerformanceFailure>;

    virtual ~InspectionService() = default;

    virtual std::shared_ptr<RunningJob> inspect(QObject* receiver,
                                                std::function<void(Inspected)> done) = 0;
    // The inspector passes only a verified timestamp to the snapshot tool.
    virtual std::shared_ptr<RunningJob> deleteSnapshot(QObject* receiver,
                                                       PerformanceSnapshot snapshot,
                                                       std::function<void(Deleted)> done) = 0;
};

// The real inspector behind the seam: its calls run on `pool`, their outcomes come back on
// `mainQueue`. The work holds the inspector; both executors must outlive it.
std::unique_ptr<InspectionService> makeEngineInspectionService(
    std::shared_ptr<PerformanceInspector> inspector, Executor& pool, Executor& mainQueue);

}  // namespace sorvane

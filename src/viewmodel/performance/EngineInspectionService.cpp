/*
 * Implements InspectionService by running the inspector's calls through runEngineJob. The work
 * runs on the pool executor, and each outcome is handed back through the main queue to `done`.
 * Each work lambda captures its own copy of the shared inspector pointer, so the inspector stays
 * alive while work is pending even if the service is destroyed. makeEngineInspectionService is the
 * only way to obtain this class from outside its anonymous namespace.
 */
#include "state/EngineJob.h"
#include "viewmodel/performance/InspectionService.h"

namespace sorvane {
namespace {

class EngineInspectionService final : public InspectionService {
public:
    EngineInspectionService(std::shared_ptr<PerformanceInspector> inspector, Executor& pool,
                            Executor& mainQueue)
        : inspector_(std::move(inspector)), pool_(pool), mainQueue_(mainQueue) {}

    std::shared_ptr<RunningJob> inspect(QObject* receiver,
                                        std::function<void(Inspected)> done) override {
        return runEngineJob(
            pool_, mainQueue_, receiver,
            [inspector = inspector_](std::stop_token stop) -> Inspected {
                // An inspection that yields no value is reported as a cancellation failure, which
                // PerformanceViewModel::inspected treats as a stop and not as an error.
                if (auto inspection = inspector->inspect(stop)) return std::move(*inspection);
                return PerformanceFailure(PerformanceFailure::Cancelled{});
            },
            [done = std::move(done)](QObject&, Inspected result) { done(std::move(result)); });
    }

    std::shared_ptr<RunningJob> deleteSnapshot(QObject* receiver, PerformanceSnapshot snapshot,
                                               std::function<void(Deleted)> done) override {
        return runEngineJob(
            pool_, mainQueue_, receiver,
            [inspector = inspector_, snapshot = std::move(snapshot)](std::stop_token stop) {
                return inspector->deleteSnapshot(snapshot, stop);
            },
            [done = std::move(done)](QObject&, Deleted result) { done(std::move(result)); });
    }

private:
    std::shared_ptr<PerformanceInspector> inspector_;
    Executor& pool_;
    Executor& mainQueue_;
};

}  // namespace

std::unique_ptr<InspectionService> makeEngineInspectionService(
    std::shared_ptr<PerformanceInspector> inspector, Executor& pool, Executor& mainQueue) {
    return std::make_unique<EngineInspectionService>(std::move(inspector), pool, mainQueue);
}

}  // namespace sorvane

/*
 * Runs a storage explorer scan of one folder as an engine job on the pool, then hands each
 * progress report and the final outcome to the caller's callbacks.
 */
#include "viewmodel/explorer/EngineStorageMeasurement.h"

#include "state/EngineJob.h"

namespace sorvane {

std::shared_ptr<RunningJob> EngineStorageMeasurement::measure(const std::string& folder,
                                                              QObject* receiver,
                                                              Progress onProgress, Done done) {
    return runEngineJobWithProgress<StorageScanProgress>(
        pool_, mainQueue_, receiver,
        [explorer = explorer_, folder](std::stop_token stop, const auto& report) {
            // The job's stop token goes to the scan so a stopped job can end it early.
            return explorer->scan(folder, report, std::move(stop));
        },
        [onProgress = std::move(onProgress)](QObject&, const StorageScanProgress& progress) {
            onProgress(progress);
        },
        [done = std::move(done)](QObject&, StorageScanOutcome outcome) {
            done(std::move(outcome));
        });
}

}  // namespace sorvane

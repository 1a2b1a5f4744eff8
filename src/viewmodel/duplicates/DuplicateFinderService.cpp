/*
 * Adapts the shared DuplicateFinder to the service interface by handing each call to the
 * engine-job helpers along with the pool and the main queue. The work lambdas hold finder_ through
 * its shared pointer and copy the folder, group and selection, so the background work owns its
 * inputs. The handlers ignore the receiver argument and pass the outcome or progress to the
 * caller's callbacks.
 */
#include "viewmodel/duplicates/DuplicateFinderService.h"

#include "state/EngineJob.h"

namespace sorvane {

std::shared_ptr<RunningJob> EngineDuplicateFinder::scan(const std::string& folder,
                                                        QObject* receiver, OnProgress onProgress,
                                                        std::function<void(ScanOutcome)> done) {
    return runEngineJobWithProgress<DuplicateScanProgress>(
        pool_, mainQueue_, receiver,
        [finder = finder_, folder](std::stop_token stop, const auto& report) {
            // The stop token is how cancel() on the returned job reaches the finder.
            return finder->scan(folder, report, stop);
        },
        [onProgress = std::move(onProgress)](QObject&, const DuplicateScanProgress& progress) {
            onProgress(progress);
        },
        [done = std::move(done)](QObject&, ScanOutcome outcome) { done(std::move(outcome)); });
}

std::shared_ptr<RunningJob> EngineDuplicateFinder::moveCopiesToTrash(
    const DuplicateGroup& group, const std::set<std::string>& selection, QObject* receiver,
    std::function<void(TrashOutcome)> done) {
    return runEngineJob(
        pool_, mainQueue_, receiver,
        [finder = finder_, group, selection](std::stop_token stop) {
            return finder->moveSelectedCopiesToTrash(group, selection, stop);
        },
        [done = std::move(done)](QObject&, TrashOutcome outcome) { done(std::move(outcome)); });
}

}  // namespace sorvane

/*
 * Runs the finder's folder scan on the pool and brings each progress report and the final outcome
 * to the main queue. There they are passed to the caller's handlers.
 */
#include "viewmodel/photos/SimilarPhotoFinderService.h"

#include "state/EngineJob.h"

namespace sorvane {

std::shared_ptr<RunningJob> EngineSimilarPhotoFinder::scan(
    const std::string& folder, QObject* receiver, OnProgress onProgress,
    std::function<void(SimilarPhotoScanOutcome)> done) {
    return runEngineJobWithProgress<SimilarPhotoScanProgress>(
        pool_, mainQueue_, receiver,
        [finder = finder_, folder](std::stop_token stop, const auto& report) {
            // The finder receives the reporter and the stop token, so cancelling the returned job
            // can end the scan early.
            return finder->scan(folder, report, stop);
        },
        [onProgress = std::move(onProgress)](QObject&, const SimilarPhotoScanProgress& progress) {
            onProgress(progress);
        },
        [done = std::move(done)](QObject&, SimilarPhotoScanOutcome outcome) {
            done(std::move(outcome));
        });
}

}  // namespace sorvane

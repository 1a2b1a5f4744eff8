/*
 * Runs allocatedSizes for a list of paths on the pool executor and hands the resulting FileSizes
 * to `done` through the main queue, with the job's stop token passed through for cancellation.
 */
#include "viewmodel/uninstaller/FileSizeService.h"

#include "core/FileSizes.h"
#include "state/EngineJob.h"

namespace sorvane {

std::shared_ptr<RunningJob> EngineFileSizes::measure(QObject* receiver,
                                                     std::vector<std::string> paths, Done done) {
    return runEngineJob(
        pool_, mainQueue_, receiver,
        [&files = files_, paths = std::move(paths)](std::stop_token stop) {
            return allocatedSizes(files, paths, std::move(stop));
        },
        [done = std::move(done)](QObject&, FileSizes sizes) { done(std::move(sizes)); });
}

}  // namespace sorvane

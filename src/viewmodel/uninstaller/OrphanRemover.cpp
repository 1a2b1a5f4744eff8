#include "viewmodel/uninstaller/OrphanRemover.h"

#include "state/EngineJob.h"

namespace sorvane {

std::shared_ptr<RunningJob> EngineOrphanRemover::remove(QObject* receiver,
                                                        std::vector<std::string> paths, Done done) {
    return runEngineJob(
        pool_, mainQueue_, receiver,
        // Never stopped: a removal that has begun goes to its end.
        [removal = removal_, paths = std::move(paths)](std::stop_token) {
            return removal->removeOrphans(paths);
        },
        [done = std::move(done)](QObject&, OrphanRemovalResult result) {
            done(std::move(result));
        });
}

}  // namespace sorvane

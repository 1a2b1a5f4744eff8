/*
 * Runs trashAppFiles on the background executor with the probe wrapped as a callback, and calls
 * done on that executor's thread.
 */
#include "state/DefaultAppFileTrasher.h"

namespace sorvane {

void DefaultAppFileTrasher::trash(std::vector<std::string> paths,
                                  std::function<void(AppFileTrashResult)> done) {
    background_.post([this, paths = std::move(paths), done = std::move(done)] {
        done(trashAppFiles(paths, context_, [this] { return probe_.hasFullDiskAccess(); }));
    });
}

}  // namespace sorvane

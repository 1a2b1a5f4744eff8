#include "state/EngineRelatedFileSearch.h"

#include "uninstall/AppPathFinder.h"

namespace sorvane {

void EngineRelatedFileSearch::findRelatedFiles(const InstalledApp& app, const Locations& locations,
                                               std::function<void(Paths)> done) {
    AppPathFinder::AppInfo info{app.appName, app.bundleIdentifier, app.path, std::nullopt,
                                std::nullopt};
    auto finder = AppPathFinder::create(std::move(info), locations,
                                        AppPathFinder::Sensitivity::enhanced, context_);
    // The finder keeps itself alive until it has handed the completion to the main queue.
    finder->findPaths(std::move(done), [&mainQueue = mainQueue_](std::function<void()> task) {
        mainQueue.post(std::move(task));
    });
}

}  // namespace sorvane

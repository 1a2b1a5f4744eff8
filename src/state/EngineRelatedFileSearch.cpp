#include "state/EngineRelatedFileSearch.h"

#include "uninstall/AppPathFinder.h"

namespace sorvane {

EngineRelatedFileSearch::~EngineRelatedFileSearch() {
    std::unique_lock lock(running_->mutex);
    running_->finished.wait(lock, [this] { return running_->count == 0; });
}

void EngineRelatedFileSearch::findRelatedFiles(const InstalledApp& app, const Locations& locations,
                                               std::function<void(Paths)> done) {
    AppPathFinder::AppInfo info{app.appName, app.bundleIdentifier, app.path, std::nullopt,
                                std::nullopt};
    auto finder = AppPathFinder::create(std::move(info), locations,
                                        AppPathFinder::Sensitivity::enhanced, context_);
    {
        std::lock_guard lock(running_->mutex);
        ++running_->count;
    }
    // The finder keeps itself alive until it has handed the completion to the main queue; only
    // then does the search count as finished.
    finder->findPaths(std::move(done),
                      [&mainQueue = mainQueue_, running = running_](std::function<void()> task) {
                          mainQueue.post(std::move(task));
                          std::lock_guard lock(running->mutex);
                          --running->count;
                          running->finished.notify_all();
                      });
}

}  // namespace sorvane

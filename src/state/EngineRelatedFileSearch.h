#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/Scheduling.h"
#include "platform/SystemContext.h"
#include "state/RelatedFileSearch.h"

namespace sorvane {

// The uninstaller's related-file search behind the state container's seam. Every search runs at
// the enhanced sensitivity, whatever the settings say, on the search's own worker threads; its
// result is posted to the main queue.
//
// Destroying the adapter waits until every search it started has handed its result to the main
// queue (a search cannot be stopped, and it is short): so the adapter must go before the main
// queue and the context's services, and a search running at quit never posts to a queue that is
// gone. The result itself is then dropped with the queue.
class EngineRelatedFileSearch final : public RelatedFileSearch {
public:
    EngineRelatedFileSearch(SystemContext context, Executor& mainQueue)
        : context_(std::move(context)), mainQueue_(mainQueue) {}
    ~EngineRelatedFileSearch() override;

    void findRelatedFiles(const InstalledApp& app, const Locations& locations,
                          std::function<void(Paths)> done) override;

private:
    // Searches that have not yet posted their result; shared with the search threads.
    struct Running {
        std::mutex mutex;
        std::condition_variable finished;
        int count = 0;
    };

    SystemContext context_;
    Executor& mainQueue_;
    std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

}  // namespace sorvane

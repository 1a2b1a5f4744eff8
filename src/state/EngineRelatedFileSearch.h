#pragma once

#include "platform/Scheduling.h"
#include "platform/SystemContext.h"
#include "state/RelatedFileSearch.h"

namespace sorvane {

// The uninstaller's related-file search behind the state container's seam. Every search runs at
// the enhanced sensitivity, whatever the settings say, on the search's own worker threads; its
// result is posted to the main queue. The context's services and the main queue must outlive
// every search still running.
class EngineRelatedFileSearch final : public RelatedFileSearch {
public:
    EngineRelatedFileSearch(SystemContext context, Executor& mainQueue)
        : context_(std::move(context)), mainQueue_(mainQueue) {}

    void findRelatedFiles(const InstalledApp& app, const Locations& locations,
                          std::function<void(Paths)> done) override;

private:
    SystemContext context_;
    Executor& mainQueue_;
};

}  // namespace sorvane

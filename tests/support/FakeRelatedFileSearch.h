#pragma once

#include <memory>

#include "state/RelatedFileSearch.h"
#include "support/HeldRequests.h"

namespace sorvane::test {

// A related-file search that keeps every search until the test finishes it.
class FakeRelatedFileSearch final : public RelatedFileSearch {
public:
    struct Search {
        InstalledApp app;
        std::shared_ptr<const Locations> locations;
    };

    void findRelatedFiles(const InstalledApp& app, const Locations& locations,
                          std::function<void(Paths)> done) override {
        searches.add(Search{app, std::make_shared<const Locations>(locations)}, std::move(done));
    }

    HeldRequests<Search, Paths> searches;
};

}  // namespace sorvane::test

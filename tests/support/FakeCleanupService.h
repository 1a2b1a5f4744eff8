#pragma once

#include <vector>

#include "state/CleanupService.h"
#include "support/HeldRequests.h"

namespace sorvane::test {

// A cleanup engine that keeps both passes until the test finishes them; progress is reported
// through the held handler.
class FakeCleanupService final : public CleanupService {
public:
    struct Clean {
        std::vector<CleanableItem> items;
        std::function<void(double)> progress;
    };

    void cleanItems(std::vector<CleanableItem> items, std::function<void(double)> progress,
                    std::function<void(CleanupOutcome)> done) override {
        cleans.add(Clean{std::move(items), std::move(progress)}, std::move(done));
    }
    void cleanWithAdminPrivileges(std::vector<CleanableItem> items,
                                  std::function<void(CleanupOutcome)> done) override {
        adminCleans.add(std::move(items), std::move(done));
    }

    // Calls the pass's progress handler, as the engine's thread would.
    void reportProgress(size_t index, double fraction) { cleans[index].progress(fraction); }

    HeldRequests<Clean, CleanupOutcome> cleans;
    HeldRequests<std::vector<CleanableItem>, CleanupOutcome> adminCleans;
};

}  // namespace sorvane::test

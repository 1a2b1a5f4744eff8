#pragma once

#include <map>
#include <vector>

#include "support/StateTestKit.h"

namespace sorvane::test {

// Walks the state container through a scan of the default categories, as the dashboard starts
// it, answering each category's scan from a list of items (each goes to its own category; a
// category without items finds nothing).
class ScanDriver {
public:
    ScanDriver(StateTestKit& kit, AppState& state, std::vector<CleanableItem> found = {})
        : kit_(kit), state_(state) {
        for (CleanableItem& item : found) found_[item.category].push_back(std::move(item));
    }

    // Starts the scan and lets it ask for its first category.
    void start() {
        state_.startScan(defaultScanCategories(), true);
        kit_.settle();
    }
    // Answers the category being scanned; false when none is.
    bool finishNext() {
        const std::vector<size_t> open = kit_.scanner.scans.pending();
        if (open.empty()) return false;
        const CleaningCategory category = kit_.scanner.scans[open.back()].category;
        kit_.scanner.finishScan(open.back(), found_[category]);
        kit_.settle();
        return true;
    }
    // Answers every category left; the scan completes and its disk read finds `disk`.
    void finishAll(DiskInfo disk = {}) {
        while (finishNext()) {
        }
        for (size_t read : kit_.scanner.diskReads.pending())
            kit_.scanner.diskReads.finish(read, disk);
        kit_.settle();
    }
    // start(), then finishAll().
    void run(DiskInfo disk = {}) {
        start();
        finishAll(disk);
    }

private:
    StateTestKit& kit_;
    AppState& state_;
    std::map<CleaningCategory, std::vector<CleanableItem>> found_;
};

}  // namespace sorvane::test

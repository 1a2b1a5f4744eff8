#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "state/ScanService.h"
#include "support/HeldRequests.h"

namespace sorvane::test {

// A scan engine that keeps every scan and disk-figure read until the test finishes it.
class FakeScanService final : public ScanService {
public:
    struct Scan {
        CleaningCategory category;
        PathReport onPath;
        std::stop_token stop;
    };
    struct DiskRead {};

    void scan(CleaningCategory category, PathReport onPath, std::stop_token stop,
              std::function<void(CategoryResult)> done) override {
        scans.add(Scan{category, std::move(onPath), std::move(stop)}, std::move(done));
    }
    void readDiskInfo(std::function<void(DiskInfo)> done) override {
        diskReads.add(DiskRead{}, std::move(done));
    }

    // Finishes a scan with a result of its category holding `items`.
    void finishScan(size_t index, std::vector<CleanableItem> items) {
        scans.finish(index, CategoryResult::make(scans[index].category, std::move(items)));
    }
    // Calls the scan's path report, as the engine's thread would.
    void reportPath(size_t index, const std::string& path) { scans[index].onPath(path); }
    // Categories of every scan so far, in arrival order.
    std::vector<CleaningCategory> scannedCategories() const {
        std::vector<CleaningCategory> categories;
        for (size_t i = 0; i < scans.count(); ++i) categories.push_back(scans[i].category);
        return categories;
    }

    HeldRequests<Scan, CategoryResult> scans;
    HeldRequests<DiskRead, DiskInfo> diskReads;
};

}  // namespace sorvane::test

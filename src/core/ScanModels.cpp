/*
 * Builds scan items and category results with fresh ids, sums item sizes without overflow, and
 * classifies items and scan states. CategoryResult::make always derives its total from the items
 * it is given, so callers never set it by hand.
 */
#include "core/ScanModels.h"

#include <limits>

#include "platform/Saturating.h"

namespace sorvane {

CleanableItem CleanableItem::make(std::string name, std::string path, int64_t size,
                                  CleaningCategory category, bool isSelected,
                                  std::optional<Date> lastModified) {
    CleanableItem item;
    item.id = Uuid::generate();
    item.name = std::move(name);
    item.path = std::move(path);
    item.size = size;
    item.category = category;
    item.isSelected = isSelected;
    item.lastModified = lastModified;
    return item;
}

bool isFilePathItem(const CleanableItem& item) {
    if (item.path.empty()) return false;
    // rfind at position 0 only tests for a prefix, so an item whose path is "simctl-runtime:" plus
    // an identifier does not count as a file path.
    if (item.path.rfind(kSimulatorRuntimePathPrefix, 0) == 0) return false;
    return item.category != CleaningCategory::purgeableSpace;
}

int64_t totalSizeOf(const std::vector<CleanableItem>& items) {
    int64_t total = 0;
    for (const auto& item : items) {
        // Saturating addition pins the total at the int64 maximum instead of wrapping it negative
        // when very large sizes are summed.
        total = saturatingAdd(total, item.size);
    }
    return total;
}

CategoryResult CategoryResult::make(CleaningCategory category, std::vector<CleanableItem> items) {
    CategoryResult result;
    result.id = Uuid::generate();
    result.category = category;
    result.items = std::move(items);
    result.recomputeTotal();
    return result;
}

void CategoryResult::recomputeTotal() { totalSize = totalSizeOf(items); }

bool isBusy(const ScanState& state) {
    return std::holds_alternative<ScanStateScanning>(state) ||
           std::holds_alternative<ScanStateCleaning>(state);
}

}  // namespace sorvane

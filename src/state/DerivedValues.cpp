/*
 * Derives selection and size figures from the store's fields without changing them; size sums use
 * saturatingAdd.
 */
#include "state/DerivedValues.h"

#include "platform/Saturating.h"

namespace sorvane {

bool isEffectivelySelected(const AppStateFields& fields, const CleanableItem& item) {
    // Example: a scanner-chosen item counts until its id enters deselectedItems; an unchosen one
    // counts only while its id is in selectedCleanupItems.
    return item.isSelected ? !fields.deselectedItems.contains(item.id)
                           : fields.selectedCleanupItems.contains(item.id);
}

std::vector<const CategoryResult*> visibleResultsOf(const AppStateFields& fields) {
    // Results come in defaultScanCategories order, and only those with a positive total; the
    // pointers point into fields and are valid only while categoryResults is unchanged.
    std::vector<const CategoryResult*> visible;
    for (CleaningCategory category : defaultScanCategories()) {
        auto found = fields.categoryResults.find(category);
        if (found != fields.categoryResults.end() && found->second.totalSize > 0) {
            visible.push_back(&found->second);
        }
    }
    return visible;
}

int64_t selectedBytesOf(const AppStateFields& fields) {
    int64_t size = 0;
    for (const CategoryResult* result : visibleResultsOf(fields)) {
        for (const CleanableItem& item : result->items) {
            if (isEffectivelySelected(fields, item)) size = saturatingAdd(size, item.size);
        }
    }
    return size;
}

int64_t itemCountOf(const AppStateFields& fields) {
    int64_t count = 0;
    for (const auto& [category, result] : fields.categoryResults) {
        count += static_cast<int64_t>(result.items.size());
    }
    return count;
}

int64_t sumOfResultTotals(const CategoryResults& results) {
    int64_t total = 0;
    for (const auto& [category, result] : results) total = saturatingAdd(total, result.totalSize);
    return total;
}

}  // namespace sorvane

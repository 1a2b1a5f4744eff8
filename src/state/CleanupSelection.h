#pragma once

#include <string>
#include <vector>

#include "platform/SystemContext.h"
#include "state/AppStateStore.h"

namespace sorvane {

// The user's selection over scanned items and the exclusion list. Each item carries its scanner's
// choice; the user's changes live in two id sets, and an id only ever goes into the set that
// applies to its item's choice. Excluding an item adds its path to the exclusion list in the
// settings and drops what the path covers from every stored result.
// Thread affinity: the main thread. The store and the context's services must outlive it.
class CleanupSelection {
public:
    CleanupSelection(AppStateStore& store, SystemContext context)
        : store_(store), context_(std::move(context)) {}

    // Brings each item's effective selection to `selected`; nothing while busy.
    void setSelection(bool selected, const std::vector<CleanableItem>& items);
    void toggleItemSelection(const CleanableItem& item);
    void selectAllItems(CleaningCategory category) { selectWholeCategory(category, true); }
    void deselectAllItems(CleaningCategory category) { selectWholeCategory(category, false); }
    // Effectively selected items of the category's stored result (0 without one).
    int selectedItemCount(CleaningCategory category) const;
    // Forgets the selection changes of the category's stored items.
    void clearSelection(CleaningCategory category);
    // Adds the item's path to the exclusion list and drops what it covers from every result;
    // nothing for a managed action, a simulator runtime or while busy.
    void excludeItem(const CleanableItem& item);
    // The result without the items the exclusion list covers (fresh id), or the result itself
    // when the list is empty.
    CategoryResult applyExcludedPaths(const CategoryResult& result) const;
    // Removes the exact text from the exclusion list, always rewriting it, and publishes it.
    void removeExcludedPath(const std::string& path);
    // Publishes the stored exclusion list.
    void loadExcludedPaths();

private:
    void selectWholeCategory(CleaningCategory category, bool selected);

    AppStateStore& store_;
    SystemContext context_;
};

}  // namespace sorvane

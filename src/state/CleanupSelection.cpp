/*
 * Keeps the user's selection over scanned items as two id sets in the store and filters stored
 * results by the exclusion list in the settings. An item's effective selection is its scanner
 * choice, flipped when its id is in the set for that choice, so each selection method edits one of
 * the two sets through editChangesOfChoice. Excluding writes the path to the settings first, then
 * republishes the list, refilters every stored result and recomputes the junk total in one batch.
 */
#include "state/CleanupSelection.h"

#include <algorithm>

#include "cleanup/ExclusionList.h"
#include "state/DerivedValues.h"

namespace sorvane {
namespace {

using Field = AppStateField;
using ItemIds = std::unordered_set<Uuid>;

// Edits the set that holds the user's change of this item's choice.
template <class Edit>
void editChangesOfChoice(AppStateStore& store, const CleanableItem& item, Edit&& edit) {
    // Items the scanner chose record a change in deselectedItems, the others in
    // selectedCleanupItems.
    if (item.isSelected) {
        store.edit<Field::deselectedItems>(std::forward<Edit>(edit));
    } else {
        store.edit<Field::selectedCleanupItems>(std::forward<Edit>(edit));
    }
}

}  // namespace

void CleanupSelection::setSelection(bool selected, const std::vector<CleanableItem>& items) {
    if (isBusy(store_.fields().scanState) || items.empty()) return;
    AppStateStore::Batch batch(store_);
    for (const CleanableItem& item : items) {
        // Only items whose effective selection differs are toggled, since toggling one that
        // already matches would flip it away; all edits share one batch.
        if (isEffectivelySelected(store_.fields(), item) != selected) toggleItemSelection(item);
    }
}

void CleanupSelection::toggleItemSelection(const CleanableItem& item) {
    // Flipping the id in the set of its choice flips the effective selection.
    editChangesOfChoice(store_, item, [&item](ItemIds& ids) {
        // erase returns 0 when the id was absent, and then it is inserted instead.
        if (ids.erase(item.id) == 0) ids.insert(item.id);
    });
}

void CleanupSelection::selectWholeCategory(CleaningCategory category, bool selected) {
    const CategoryResults& results = store_.fields().categoryResults;
    auto found = results.find(category);
    if (found == results.end()) return;
    AppStateStore::Batch batch(store_);
    for (const CleanableItem& item : found->second.items) {
        // A chosen item is selected while its id is out of its set, another while it is in.
        editChangesOfChoice(store_, item, [&item, selected](ItemIds& ids) {
            // Example: a scanner-chosen item with selected false gets its id inserted into
            // deselectedItems; with selected true its id is erased, leaving the scanner's choice
            // in force.
            if (item.isSelected != selected) {
                ids.insert(item.id);
            } else {
                ids.erase(item.id);
            }
        });
    }
}

int CleanupSelection::selectedItemCount(CleaningCategory category) const {
    const AppStateFields& fields = store_.fields();
    auto found = fields.categoryResults.find(category);
    if (found == fields.categoryResults.end()) return 0;
    const std::vector<CleanableItem>& items = found->second.items;
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&fields](const auto& item) {
        return isEffectivelySelected(fields, item);
    }));
}

void CleanupSelection::clearSelection(CleaningCategory category) {
    const CategoryResults& results = store_.fields().categoryResults;
    auto found = results.find(category);
    if (found == results.end() || found->second.items.empty()) return;
    // items refers into categoryResults, which the edits below leave untouched, so it stays valid
    // through them.
    const std::vector<CleanableItem>& items = found->second.items;
    auto forget = [&items](ItemIds& ids) {
        for (const CleanableItem& item : items) ids.erase(item.id);
    };
    AppStateStore::Batch batch(store_);
    store_.edit<Field::selectedCleanupItems>(forget);
    store_.edit<Field::deselectedItems>(forget);
}

void CleanupSelection::excludeItem(const CleanableItem& item) {
    // Managed actions without a file and simulator runtimes have no path to exclude.
    if (item.path.empty() || item.path.starts_with(kSimulatorRuntimePathPrefix)) return;
    if (isBusy(store_.fields().scanState)) return;
    // The path is written to the settings first, because loadExcludedPaths and applyExcludedPaths
    // both read the list back from there.
    addExcludedPath(item.path, context_.defaults(), context_.home());
    AppStateStore::Batch batch(store_);
    loadExcludedPaths();
    // No edit is made when there are no results to filter.
    if (!store_.fields().categoryResults.empty()) {
        store_.edit<Field::categoryResults>([this](CategoryResults& results) {
            for (auto& [category, result] : results) result = applyExcludedPaths(result);
        });
    }
    store_.assign<Field::totalJunkSize>(sumOfResultTotals(store_.fields().categoryResults));
}

CategoryResult CleanupSelection::applyExcludedPaths(const CategoryResult& result) const {
    // The list is read from the settings on each call, not from the store's published copy.
    const std::vector<std::string> excluded = settings::excludedPaths.read(context_.defaults());
    if (excluded.empty()) return result;
    const ExclusionMatcher matcher(excluded, context_.home());
    std::vector<CleanableItem> kept;
    kept.reserve(result.items.size());
    for (const CleanableItem& item : result.items) {
        // Paths that are not absolute (managed actions, runtimes) are never covered.
        if (!matcher.covers(item.path)) kept.push_back(item);
    }
    // A new result is built even when no item was dropped.
    return CategoryResult::make(result.category, std::move(kept));
}

void CleanupSelection::removeExcludedPath(const std::string& path) {
    // The sorvane:: qualification calls the free function of the same name rather than this
    // member; the list it returns is published.
    store_.assign<Field::excludedPaths>(sorvane::removeExcludedPath(path, context_.defaults()));
}

void CleanupSelection::loadExcludedPaths() {
    store_.assign<Field::excludedPaths>(settings::excludedPaths.read(context_.defaults()));
}

}  // namespace sorvane

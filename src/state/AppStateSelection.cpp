// The user's selection over scanned items and the exclusion list. Each item carries its scanner's
// choice; the user's changes live in two id sets, and an id only ever goes into the set that
// applies to its item's choice.

#include <algorithm>

#include "cleanup/ExclusionList.h"
#include "state/AppState.h"

namespace sorvane {

void AppState::setSelection(bool selected, const std::vector<CleanableItem>& items) {
    if (isBusy(scanState_) || items.empty()) return;
    UpdateBatch batch(*this);
    for (const CleanableItem& item : items) {
        if (isItemSelected(item) != selected) toggleItemSelection(item);
    }
}

void AppState::toggleItemSelection(const CleanableItem& item) {
    // Flipping the id in the set of its choice flips the effective selection.
    std::unordered_set<Uuid>& ids = changesOfChoice(item);
    if (ids.erase(item.id) == 0) ids.insert(item.id);
    published(fieldOfChoice(item));
}

void AppState::selectAllItems(CleaningCategory category) { selectWholeCategory(category, true); }

void AppState::deselectAllItems(CleaningCategory category) { selectWholeCategory(category, false); }

void AppState::selectWholeCategory(CleaningCategory category, bool selected) {
    auto found = categoryResults_.find(category);
    if (found == categoryResults_.end()) return;
    UpdateBatch batch(*this);
    for (const CleanableItem& item : found->second.items) {
        // A chosen item is selected while its id is out of its set, another while it is in.
        if (item.isSelected != selected) {
            changesOfChoice(item).insert(item.id);
        } else {
            changesOfChoice(item).erase(item.id);
        }
        published(fieldOfChoice(item));
    }
}

std::unordered_set<Uuid>& AppState::changesOfChoice(const CleanableItem& item) {
    return item.isSelected ? deselectedItems_ : selectedCleanupItems_;
}

AppState::Field AppState::fieldOfChoice(const CleanableItem& item) {
    return item.isSelected ? Field::deselectedItems : Field::selectedCleanupItems;
}

int AppState::selectedItemCount(CleaningCategory category) const {
    auto found = categoryResults_.find(category);
    if (found == categoryResults_.end()) return 0;
    const std::vector<CleanableItem>& items = found->second.items;
    return static_cast<int>(std::count_if(
        items.begin(), items.end(), [this](const auto& item) { return isItemSelected(item); }));
}

BoolBinding AppState::categorySelectionBinding(CleaningCategory category) {
    return BoolBinding{
        [self = weakSelf(), category] { return self && self->selectedItemCount(category) != 0; },
        [self = weakSelf(), category](bool selected) {
            if (!self) return;
            if (selected) {
                self->selectAllItems(category);
            } else {
                self->deselectAllItems(category);
            }
        }};
}

BoolBinding AppState::itemSelectionBinding(const CleanableItem& item) {
    // Any write toggles: a checkbox only ever writes the opposite of what it read.
    return BoolBinding{[self = weakSelf(), item] { return self && self->isItemSelected(item); },
                       [self = weakSelf(), item](bool) {
                           if (self) self->toggleItemSelection(item);
                       }};
}

void AppState::clearSelection(CleaningCategory category) {
    auto found = categoryResults_.find(category);
    if (found == categoryResults_.end() || found->second.items.empty()) return;
    UpdateBatch batch(*this);
    for (const CleanableItem& item : found->second.items) {
        selectedCleanupItems_.erase(item.id);
        deselectedItems_.erase(item.id);
    }
    published(Field::selectedCleanupItems);
    published(Field::deselectedItems);
}

void AppState::excludeItem(const CleanableItem& item) {
    // Managed actions without a file and simulator runtimes have no path to exclude.
    if (item.path.empty() || item.path.starts_with(kSimulatorRuntimePathPrefix)) return;
    if (isBusy(scanState_)) return;
    addExcludedPath(item.path, services_.system.defaults(), services_.system.home());
    UpdateBatch batch(*this);
    if (!categoryResults_.empty()) {
        for (auto& [category, result] : categoryResults_) result = applyExcludedPaths(result);
        published(Field::categoryResults);
    }
    assign(totalJunkSize_, sumOfResultTotals(), Field::totalJunkSize);
}

CategoryResult AppState::applyExcludedPaths(const CategoryResult& result) const {
    const std::vector<std::string> excluded = readExcludedPaths(services_.system.defaults());
    if (excluded.empty()) return result;
    const ExclusionMatcher matcher(excluded, services_.system.home());
    std::vector<CleanableItem> kept;
    kept.reserve(result.items.size());
    for (const CleanableItem& item : result.items) {
        // Paths that are not absolute (managed actions, runtimes) are never covered.
        if (!matcher.covers(item.path)) kept.push_back(item);
    }
    return CategoryResult::make(result.category, std::move(kept));
}

void AppState::removeExcludedPath(const std::string& path) {
    UserDefaults& defaults = services_.system.defaults();
    std::vector<std::string> excluded = readExcludedPaths(defaults);
    std::erase(excluded, path);
    defaults.set(kExcludedPathsKey, PlistValue::stringList(excluded));
    notifyChanged();
}

}  // namespace sorvane

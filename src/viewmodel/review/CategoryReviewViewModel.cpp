/*
 * Drives one category's review screen from the state container. The constructor's connections only
 * raise a flag for the kind of container signal that arrived. On the container's whole change,
 * stateChanged presents the status, takes the result again or rereads the selection as those flags
 * call for, all in one publisher batch. A copy of the category's items and its CleanupReviewIndex
 * feed the list model's rows through filterItems, and presentCounts then derives the filter panel
 * and footer from the list's check states. Selection and removal actions are first checked against
 * the presented enabled flags or busy_, then forwarded to the container or the desktop services;
 * removal waits for an asynchronous confirmation.
 */
#include "viewmodel/review/CategoryReviewViewModel.h"

#include <QFile>
#include <QPointer>
#include <algorithm>
#include <unordered_set>

namespace sorvane {

CategoryReviewViewModel::CategoryReviewViewModel(CleaningCategory category, AppState& state,
                                                 const SystemContext& context,
                                                 DesktopServices desktop, QObject* parent)
    : QObject(parent),
      category_(category),
      state_(state),
      context_(context),
      desktop_(desktop),
      items_(
          context.home(), [this](const CleanableItem& item) { return state_.isItemSelected(item); },
          [this](const CleanableItem& item) {
              // The toggle callback ignores check box clicks while busy_, so a click during a scan
              // or cleanup changes nothing in the container.
              if (!busy_) state_.toggleItemSelection(item);
          },
          this) {
    // mark(flag) makes a slot that only raises the given member flag; the work waits for
    // AppState::changed, so the field signals seen before it are handled together in stateChanged.
    const auto mark = [this](bool CategoryReviewViewModel::*flag) {
        return [this, flag] { this->*flag = true; };
    };
    connect(&state_, &AppState::categoryResultsChanged, this,
            mark(&CategoryReviewViewModel::resultsChanged_));
    connect(&state_, &AppState::selectedCleanupItemsChanged, this,
            mark(&CategoryReviewViewModel::selectionChanged_));
    connect(&state_, &AppState::deselectedItemsChanged, this,
            mark(&CategoryReviewViewModel::selectionChanged_));
    for (auto field : {&AppState::scanStateChanged, &AppState::currentScanCategoryChanged,
                       &AppState::hasFullDiskAccessChanged}) {
        connect(&state_, field, this, mark(&CategoryReviewViewModel::statusChanged_));
    }
    connect(&state_, &AppState::changed, this, &CategoryReviewViewModel::stateChanged);

    // presentStatus runs first so that busy_ is set before takeResult's counts read it for the
    // panel's and footer's enabled flags.
    presentStatus();
    takeResult();
}

const CategoryResult* CategoryReviewViewModel::result() const {
    const CategoryResults& results = state_.categoryResults();
    auto found = results.find(category_);
    // Null when the category has no stored result yet.
    return found == results.end() ? nullptr : &found->second;
}

void CategoryReviewViewModel::stateChanged() {
    // Each flag is read and reset at once, so flags raised while presenting count toward the next
    // change.
    const bool results = std::exchange(resultsChanged_, false);
    const bool selection = std::exchange(selectionChanged_, false);
    const bool status = std::exchange(statusChanged_, false);
    Publisher::Batch batch(publisher_);
    if (results || status) presentStatus();
    // A new result always differs from the list's current vector, so setRows rereads the check
    // states and no separate presentSelection is needed; a status change alone still refreshes the
    // counts because busy_ feeds the enabled flags.
    if (results) {
        takeResult();
    } else if (selection || status) {
        presentSelection();
    }
}

void CategoryReviewViewModel::presentStatus() {
    const CategoryResult* stored = result();
    const bool busy = sorvane::isBusy(state_.scanState());
    Publisher::Batch batch(publisher_);
    publisher_.assign(header_, presentReviewHeader(category_, stored, busy), Field::header);
    publisher_.assign(scanProgress_,
                      scanProgressText(state_.scanState(), state_.currentScanCategory()),
                      Field::scanProgress);
    publisher_.assign(content_, reviewContent(stored, busy), Field::content);
    publisher_.assign(busy_, busy, Field::busy);
    if (ReviewEmptyState noFiles = noFilesFoundState(state_.hasFullDiskAccess());
        noFiles != noFiles_) {
        publisher_.assign(noFiles_, std::move(noFiles), Field::noFiles);
    }
}

void CategoryReviewViewModel::takeResult() {
    // A copy of its own: the container changes its results in place, while the rows and the
    // index refer to these items until the next change.
    const CategoryResult* stored = result();
    auto items = std::make_shared<const std::vector<CleanableItem>>(
        stored ? stored->items : std::vector<CleanableItem>{});
    // index_ must be over the new items before filterItems applies it; when an index already
    // exists, it is passed to the new one.
    index_ = index_ ? std::make_unique<CleanupReviewIndex>(*items, *index_)
                    : std::make_unique<CleanupReviewIndex>(*items);
    filterItems(std::move(items));
}

void CategoryReviewViewModel::filterItems(CleanupItemListModel::Items items) {
    // Null means only the filter changed: the current items, which index_ already covers, are
    // filtered again.
    if (!items) items = items_.allItems();
    items_.setRows(std::move(items), index_->apply(filter_, context_.clock().now()));
    presentCounts();
}

void CategoryReviewViewModel::presentSelection() {
    items_.selectionChanged();
    presentCounts();
}

void CategoryReviewViewModel::presentCounts() {
    // Every item's check state as the list last read it.
    ReviewSelection selection;
    const std::vector<CleanableItem>& all = *items_.allItems();
    selection.itemCount = static_cast<int64_t>(all.size());
    // Selection counts and sizes run over all items, hidden ones included: 10 items with 3
    // selected, 2 of them filtered out, give selectedCount 3 and selectedVisibleCount 1.
    for (uint32_t position = 0; position < all.size(); ++position) {
        if (!items_.isCheckedAt(position)) continue;
        ++selection.selectedCount;
        selection.selectedSize += all[position].size;
    }
    selection.visibleCount = items_.rowCount();
    selection.selectedVisibleCount = items_.checkedRowCount();
    selection_ = selection;
    Publisher::Batch batch(publisher_);
    publisher_.assign(filterPanel_, presentFilterPanel(filter_, selection, busy_),
                      Field::filterPanel);
    publisher_.assign(footer_, presentReviewFooter(selection, busy_), Field::footer);
}

void CategoryReviewViewModel::assignFilter(CleanupReviewFilter filter) {
    // One batch, so the new filter, the rows and the counts are published together.
    Publisher::Batch batch(publisher_);
    publisher_.assign(filter_, std::move(filter), Field::filter);
    filterItems();
}

void CategoryReviewViewModel::scan() { state_.rescanCategory(category_); }

void CategoryReviewViewModel::stopScan() { state_.cancelScan(); }

void CategoryReviewViewModel::setQuery(const QString& query) {
    // Each setter copies the whole filter and changes one part, so the other parts are kept.
    CleanupReviewFilter filter = filter_;
    filter.query = query.toStdString();
    assignFilter(std::move(filter));
}

void CategoryReviewViewModel::setSizeFilter(CleanupSizeFilter size) {
    CleanupReviewFilter filter = filter_;
    filter.size = size;
    assignFilter(std::move(filter));
}

void CategoryReviewViewModel::setAgeFilter(CleanupAgeFilter age) {
    CleanupReviewFilter filter = filter_;
    filter.age = age;
    assignFilter(std::move(filter));
}

void CategoryReviewViewModel::setOrder(CleanupSortOrder order) {
    CleanupReviewFilter filter = filter_;
    filter.order = order;
    assignFilter(std::move(filter));
}

void CategoryReviewViewModel::clearSearch() { setQuery({}); }

void CategoryReviewViewModel::clearFilters() { assignFilter(CleanupReviewFilter{}); }

void CategoryReviewViewModel::toggleVisibleSelection() {
    // selectVisibleEnabled is false while busy or with no visible rows, so this also covers the
    // busy state.
    if (!filterPanel_.selectVisibleEnabled) return;
    std::vector<CleanableItem> visible;
    visible.reserve(static_cast<size_t>(items_.rowCount()));
    for (int row = 0; row < items_.rowCount(); ++row) visible.push_back(items_.item(row));
    // Selects when any visible item is unselected: 4 visible with 3 selected selects all 4; only
    // when all 4 are selected are they deselected.
    state_.setSelection(!selection_.everyVisibleSelected(), visible);
}

void CategoryReviewViewModel::clearSelection() {
    if (busy_) return;
    state_.deselectAllItems(category_);
}

void CategoryReviewViewModel::reviewRemoval() {
    // confirming_ keeps a second confirmation from opening over the first.
    if (!footer_.reviewRemovalEnabled || confirming_) return;
    std::vector<CleanableItem> selected;
    // Collected from the stored result, not the rows, so selected items hidden by the filters are
    // included, in the result's order.
    if (const CategoryResult* stored = result()) {
        for (const CleanableItem& item : stored->items) {
            if (state_.isItemSelected(item)) selected.push_back(item);
        }
    }
    if (selected.empty()) return;
    Publisher::Batch batch(publisher_);
    pendingItems_ = std::move(selected);
    publisher_.assign(confirming_, true, Field::confirming);
    // The alert may answer after the view model is gone; the QPointer turns that answer into
    // nothing.
    QPointer<CategoryReviewViewModel> self(this);
    desktop_.alerts.open(removalConfirmation(pendingItems_), [self](int button) {
        if (self) self->answerConfirmation(button);
    });
}

void CategoryReviewViewModel::answerConfirmation(int button) {
    // Pending items and the confirming flag are cleared for any button, so every answer ends the
    // confirmation.
    std::vector<CleanableItem> pending = std::exchange(pendingItems_, {});
    publisher_.assign(confirming_, false, Field::confirming);
    if (button != kConfirmRemovalButton) return;
    std::unordered_set<Uuid> ids;
    for (const CleanableItem& item : pending) ids.insert(item.id);
    // The container takes, of these, only the items still selected now.
    state_.cleanCategory(category_, std::move(ids));
}

void CategoryReviewViewModel::revealRow(int row) {
    // Items of managed actions are never revealed, here or through the row menu.
    if (!isRow(row) || isManagedAction(items_.item(row))) return;
    desktop_.workspace.revealInFileManager(items_.item(row).path);
}

std::vector<CleanupRowMenuEntry> CategoryReviewViewModel::menuForRow(int row) const {
    if (!isRow(row)) return {};
    return cleanupRowMenu(items_.item(row), busy_);
}

void CategoryReviewViewModel::chooseMenuEntry(const Uuid& id, CleanupRowMenuEntry::Action action) {
    // Only visible rows are searched, so an item filtered out or removed since the menu opened is
    // left alone.
    const std::vector<uint32_t>& rows = items_.rows();
    const std::vector<CleanableItem>& all = *items_.allItems();
    auto found = std::find_if(rows.begin(), rows.end(),
                              [&](uint32_t position) { return all[position].id == id; });
    if (found == rows.end() || isManagedAction(all[*found])) return;
    // A copy: excluding changes the rows.
    const CleanableItem item = all[*found];
    switch (action) {
        case CleanupRowMenuEntry::Action::reveal:
            desktop_.workspace.revealInFileManager(item.path);
            break;
        case CleanupRowMenuEntry::Action::copyPath:
            // The stored path is a byte string; QFile::decodeName turns it into text with the file
            // system's encoding.
            desktop_.clipboard.copyText(QFile::decodeName(QByteArray::fromStdString(item.path)));
            break;
        case CleanupRowMenuEntry::Action::exclude:
            // Exclusion changes the container and is refused while busy; reveal and copy are
            // allowed.
            if (!busy_) state_.excludeItem(item);
            break;
    }
}

}  // namespace sorvane

#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "cleanup/CleanupReviewFilter.h"
#include "state/AppState.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/review/CategoryReviewPresenter.h"
#include "viewmodel/review/CleanupItemListModel.h"

namespace sorvane {

// The review screen of one cleaning category: the category's stored result narrowed and ordered
// by the screen's filter, the selection tools, the footer with the selected count and size, and
// the removal confirmation. The screen changes nothing itself: scanning, selecting, excluding and
// cleaning go through the state container, and every published change of the container that
// the screen reads is presented again (the list is filtered again only when the results or the
// filter change). The screen keeps its own copy of the category's items, indexed for the filter
// (CleanupReviewIndex), taken again only when the results change.
//
// The confirmation captures the selected items when it opens (pendingItems()); confirming hands
// their ids to the container's cleanup of the category, which takes only those still selected
// then. Leaving the screen while it is open drops the answer.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the state container, the context and the desktop services must outlive the view model.
class CategoryReviewViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field {
        header,
        scanProgress,
        content,
        filter,
        filterPanel,
        footer,
        busy,
        confirming,
        noFiles
    };

    CategoryReviewViewModel(CleaningCategory category, AppState& state,
                            const SystemContext& context, DesktopServices desktop,
                            QObject* parent = nullptr);

    CleaningCategory category() const { return category_; }
    const ReviewHeader& header() const { return header_; }
    // "Scanning <category>…" while any scan runs.
    const std::optional<QString>& scanProgress() const { return scanProgress_; }
    ReviewContent content() const { return content_; }
    // What the content shows when the scan found nothing (it tells whether protected places were
    // left out).
    const ReviewEmptyState& noFiles() const { return noFiles_; }
    const CleanupReviewFilter& filter() const { return filter_; }
    const FilterPanelPresentation& filterPanel() const { return filterPanel_; }
    const ReviewFooter& footer() const { return footer_; }
    // A scan or cleanup runs (of any category): the list and every control that starts work or
    // changes the selection are disabled.
    bool isBusy() const { return busy_; }
    // The removal confirmation is open.
    bool isConfirming() const { return confirming_; }
    const std::vector<CleanableItem>& pendingItems() const { return pendingItems_; }
    // The visible items.
    CleanupItemListModel& items() { return items_; }

    // The header's scan button and the invitation's action.
    void scan();
    void stopScan();

    void setQuery(const QString& query);
    void setSizeFilter(CleanupSizeFilter size);
    void setAgeFilter(CleanupAgeFilter age);
    void setOrder(CleanupSortOrder order);
    // The query only; the menus stay.
    void clearSearch();
    // Query, size, age and order back to their start.
    void clearFilters();

    // Selects every visible item, or deselects them when all are selected; hidden items keep
    // their selection.
    void toggleVisibleSelection();
    void clearSelection();
    // Captures the selected items and opens the confirmation.
    void reviewRemoval();

    // A row's reveal button and context menu (its check box is the list model's check state). A
    // menu entry names its item by id: the rows may change while the menu is open, and an item
    // gone by then is left alone.
    void revealRow(int row);
    std::vector<CleanupRowMenuEntry> menuForRow(int row) const;
    void chooseMenuEntry(const Uuid& item, CleanupRowMenuEntry::Action action);

signals:
    void headerChanged();
    void scanProgressChanged();
    void contentChanged();
    void filterChanged();
    void filterPanelChanged();
    void footerChanged();
    void busyChanged();
    void confirmingChanged();
    void noFilesChanged();
    void changed();

private:
    using Publisher = FieldPublisher<CategoryReviewViewModel, Field, 9>;

    const CategoryResult* result() const;
    void stateChanged();
    void presentStatus();
    // Takes a copy of the category's items and shows them filtered.
    void takeResult();
    // Shows the items that pass the filter, of `items` when given (index_ must be over them).
    void filterItems(CleanupItemListModel::Items items = nullptr);
    // Reads the check states again, then presents the counts.
    void presentSelection();
    // The filter panel's and the footer's counts from the check states the list last read.
    void presentCounts();
    void assignFilter(CleanupReviewFilter filter);
    void answerConfirmation(int button);
    bool isRow(int row) const { return row >= 0 && row < items_.rowCount(); }

    CleaningCategory category_;
    AppState& state_;
    SystemContext context_;
    DesktopServices desktop_;
    Publisher publisher_{
        *this,
        {&CategoryReviewViewModel::headerChanged, &CategoryReviewViewModel::scanProgressChanged,
         &CategoryReviewViewModel::contentChanged, &CategoryReviewViewModel::filterChanged,
         &CategoryReviewViewModel::filterPanelChanged, &CategoryReviewViewModel::footerChanged,
         &CategoryReviewViewModel::busyChanged, &CategoryReviewViewModel::confirmingChanged,
         &CategoryReviewViewModel::noFilesChanged},
        &CategoryReviewViewModel::changed};
    CleanupItemListModel items_;
    // Over items_.allItems().
    std::unique_ptr<CleanupReviewIndex> index_;

    ReviewHeader header_;
    std::optional<QString> scanProgress_;
    ReviewContent content_ = ReviewContent::nothing;
    CleanupReviewFilter filter_;
    FilterPanelPresentation filterPanel_;
    ReviewFooter footer_;
    bool busy_ = false;
    bool confirming_ = false;
    ReviewEmptyState noFiles_;
    std::vector<CleanableItem> pendingItems_;
    // The counts the filter panel and the footer were last presented from.
    ReviewSelection selection_;

    // What changed in the container since it last published a whole change.
    bool resultsChanged_ = false;
    bool selectionChanged_ = false;
    bool statusChanged_ = false;
};

}  // namespace sorvane

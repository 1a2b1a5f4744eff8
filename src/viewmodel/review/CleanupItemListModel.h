#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ScanModels.h"
#include "viewmodel/review/CleanupRowPresenter.h"

namespace sorvane {

// The visible items of a category's review list, one row each, in the filter's order: rows of a
// list of items that the model shares with the filter (rows name items by their position in it).
// A row's presentation is made when it is first asked for (only the rows on screen are drawn)
// and kept, also while the item is filtered out, until the items are replaced.
//
// Views are told only what changed, so they keep their current row, selection and scroll place
// wherever they can: a few runs of rows that leave or come back are removed or inserted; any
// other change of the rows (another order, a filter that changes many rows) is one layout change
// that moves every persistent index to its item's new row (or invalidates it when the item is
// hidden); new items replace the rows, except that rows whose items stay (by id, in the same
// order) when a few runs leave are kept. A change of the selection updates only the rows whose
// check state changed.
//
// Rows: Qt::DisplayRole is the item's name and Qt::AccessibleDescriptionRole its path line and
// size, so assistive technology reads each row; Qt::CheckStateRole is the selection, and setting
// it flips the selection through the view model. Everything else a row draws comes from
// presentation().
//
// Thread affinity: the main thread. The callbacks must outlive the model.
class CleanupItemListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using Items = std::shared_ptr<const std::vector<CleanableItem>>;

    // `isSelected` answers an item's effective selection; `toggle` flips it.
    CleanupItemListModel(std::string home, std::function<bool(const CleanableItem&)> isSelected,
                         std::function<void(const CleanableItem&)> toggle,
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Every item of the list the rows are taken from, shown or not (never null).
    const Items& allItems() const { return items_; }
    // The position in allItems() of each row's item.
    const std::vector<uint32_t>& rows() const { return rows_; }
    const CleanableItem& item(int row) const { return (*items_)[rows_[static_cast<size_t>(row)]]; }
    const CleanupRowPresentation& presentation(int row) const;
    bool isSelected(int row) const { return isSelected_(item(row)); }

    // Shows the items of `items` at the positions `rows`, in that order. The check state of
    // every item is read again when the items are new.
    void setRows(Items items, std::vector<uint32_t> rows);
    static constexpr size_t kMostRemovedRuns = 16;
    // The selection changed: the check state of every item is read again, and the rows whose
    // state changed are updated.
    void selectionChanged();
    // The check state of the item at a position of allItems(), as last read.
    bool isCheckedAt(uint32_t position) const { return checked_[position] != 0; }
    // Of the rows, the number whose check state is on, as last read.
    int64_t checkedRowCount() const;

private:
    void replaceItems(Items items, std::vector<uint32_t> rows);
    // Removes the rows at these indexes (ascending) by runs of neighbours, from the end.
    void removeRuns(const std::vector<int>& left);
    void insertRuns(const std::vector<uint32_t>& rows, const std::vector<int>& added);
    void relayout(std::vector<uint32_t> rows);
    // Reads every item's check state; gives the states read before, by position.
    std::vector<uint8_t> readCheckStates();
    // Tells the views of the runs of rows for which `changed` holds, one signal per run.
    void tellChangedRows(const std::function<bool(size_t row)>& changed);

    std::string home_;
    std::function<bool(const CleanableItem&)> isSelected_;
    std::function<void(const CleanableItem&)> toggle_;
    Items items_;
    std::vector<uint32_t> rows_;
    // By position in items_.
    mutable std::vector<std::unique_ptr<CleanupRowPresentation>> presentations_;
    std::vector<uint8_t> checked_;
};

}  // namespace sorvane

#pragma once

#include <QAbstractListModel>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ScanModels.h"
#include "viewmodel/review/CleanupRowPresenter.h"

namespace sorvane {

// The visible items of a category's review list, one row each, in the filter's order. A row's
// presentation is made when it is first asked for (only the rows on screen are drawn) and kept
// until the row leaves; its check state is the item's effective selection, read live.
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
    // `isSelected` answers an item's effective selection; `toggle` flips it.
    CleanupItemListModel(std::string home, std::function<bool(const CleanableItem&)> isSelected,
                         std::function<void(const CleanableItem&)> toggle,
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const std::vector<CleanableItem>& items() const { return items_; }
    const CleanableItem& item(int row) const { return items_[static_cast<size_t>(row)]; }
    const CleanupRowPresentation& presentation(int row) const;
    bool isSelected(int row) const { return isSelected_(item(row)); }

    // Shows these items. When they are the current rows, or the current rows with a few runs of
    // neighbouring rows left out in the same order (an exclusion, a cleanup), only the rows that
    // left are removed, so the view keeps its place; any other list replaces the rows.
    void setItems(std::vector<CleanableItem> items);
    static constexpr size_t kMostRemovedRuns = 16;
    // The selection changed: every row's check state is read again.
    void selectionChanged();

private:
    std::string home_;
    std::function<bool(const CleanableItem&)> isSelected_;
    std::function<void(const CleanableItem&)> toggle_;
    std::vector<CleanableItem> items_;
    mutable std::vector<std::optional<CleanupRowPresentation>> presentations_;
};

}  // namespace sorvane

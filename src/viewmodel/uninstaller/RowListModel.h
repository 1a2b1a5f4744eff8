#pragma once

#include <QAbstractListModel>
#include <QList>
#include <vector>

#include "viewmodel/uninstaller/RowChanges.h"

namespace sorvane {

// A list model over a vector of rows that its view model replaces as a whole: rows taken out are
// announced as removed, rows put in (a group opened) as inserted, any other change as a reset, so
// that a view keeps its current row and assistive technology its elements where it can.
// Subclasses give data() for a row.
// Thread affinity: the main thread.
template <class Row>
class RowListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    const std::vector<Row>& rows() const { return rows_; }

    void replaceRows(std::vector<Row> rows) {
        if (auto runs = removedRuns(rows_, rows)) {
            for (auto [first, last] : *runs) {
                beginRemoveRows({}, first, last);
                rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
                endRemoveRows();
            }
            // The rows left equal the new ones; the new ones are kept, since rows may point into
            // storage that only the new rows' owner still holds.
            rows_ = std::move(rows);
            return;
        }
        if (auto runs = removedRuns(rows, rows_)) {
            // Runs of the new rows, inserted first run first so that each lands at its place.
            for (auto run = runs->rbegin(); run != runs->rend(); ++run) {
                const auto [first, last] = *run;
                beginInsertRows({}, first, last);
                rows_.insert(rows_.begin() + first, rows.begin() + first, rows.begin() + last + 1);
                endInsertRows();
            }
            rows_ = std::move(rows);
            return;
        }
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    // What every row shows for `roles` may have changed.
    void allRowsChanged(const QList<int>& roles) {
        if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1), roles);
    }

protected:
    const Row& rowAt(const QModelIndex& index) const { return rows_.at(index.row()); }
    bool isRow(const QModelIndex& index) const {
        return index.isValid() && index.row() >= 0 && index.row() < rowCount();
    }

private:
    std::vector<Row> rows_;
};

}  // namespace sorvane

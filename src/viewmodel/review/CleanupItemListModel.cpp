/*
 * Exposes the visible rows of a shared item vector as a flat, checkable Qt list: rows_ holds
 * positions into items_, checked_ caches each item's selection as read through the isSelected
 * callback, and presentations_ caches, per item position, the display text built on first use.
 * setRows turns a new row list into row removals or insertions run by run when few runs differ,
 * into a layout change that moves persistent indexes otherwise, and into a model reset when new
 * items do not keep the old rows' order. Check boxes write only through the toggle callback; the
 * shown state changes when selectionChanged rereads the callback and reports the rows that differ.
 */
#include "viewmodel/review/CleanupItemListModel.h"

#include <optional>

namespace sorvane {
namespace {

// Whether a list of `kept` rows is a list of `current` rows with some left out, in the same order
// (`same(row, keptRow)` tells whether two rows show one item): then the indexes of the current
// rows that left, in ascending order.
template <typename Same>
std::optional<std::vector<int>> rowsLeftOut(size_t current, size_t kept, Same same) {
    // More kept rows than current rows cannot be a subset.
    if (kept > current) return std::nullopt;
    std::vector<int> left;
    size_t next = 0;
    // Greedy matching: each current row either matches the next kept row or has left. Current
    // positions [4,7,9,2] with kept [4,9] give left {1,3}; kept [9,4] stops with next at 1 and
    // gives nullopt.
    for (size_t row = 0; row < current; ++row) {
        if (next < kept && same(row, next)) {
            ++next;
        } else {
            left.push_back(static_cast<int>(row));
        }
    }
    if (next != kept) return std::nullopt;
    return left;
}

// Runs of neighbouring indexes as [first, last], in ascending order.
std::vector<std::pair<int, int>> runsOf(const std::vector<int>& rows) {
    std::vector<std::pair<int, int>> runs;
    // {1,2,4,5,6,9} gives [1,2], [4,6] and [9,9]; only ascending input joins neighbours into runs.
    for (int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row) {
            runs.back().second = row;
        } else {
            runs.emplace_back(row, row);
        }
    }
    return runs;
}

}  // namespace

// items_ starts as an empty vector rather than null, so *items_ can be read before the first
// setRows.
CleanupItemListModel::CleanupItemListModel(std::string home,
                                           std::function<bool(const CleanableItem&)> isSelected,
                                           std::function<void(const CleanableItem&)> toggle,
                                           QObject* parent)
    : QAbstractListModel(parent),
      home_(std::move(home)),
      isSelected_(std::move(isSelected)),
      toggle_(std::move(toggle)),
      items_(std::make_shared<const std::vector<CleanableItem>>()) {}

int CleanupItemListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

const CleanupRowPresentation& CleanupItemListModel::presentation(int row) const {
    const uint32_t position = rows_[static_cast<size_t>(row)];
    // Cached by item position rather than row, so reordering or filtering keeps what was built;
    // the cache has one slot per item.
    std::unique_ptr<CleanupRowPresentation>& cached = presentations_[position];
    if (!cached) {
        cached =
            std::make_unique<CleanupRowPresentation>(presentCleanupRow((*items_)[position], home_));
    }
    return *cached;
}

QVariant CleanupItemListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return presentation(index.row()).name;
        case Qt::AccessibleDescriptionRole: {
            const CleanupRowPresentation& row = presentation(index.row());
            return row.pathLine + QStringLiteral(", ") + row.size;
        }
        case Qt::CheckStateRole:
            return isSelected(index.row()) ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
    }
}

bool CleanupItemListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    // The box only asks the toggle callback to flip the item; no dataChanged is sent here, and
    // true is returned even when the callback does nothing, so the box shows a new state only
    // after selectionChanged rereads it.
    const bool wanted = value.value<Qt::CheckState>() == Qt::Checked;
    if (wanted != isSelected(index.row())) toggle_(item(index.row()));
    return true;
}

Qt::ItemFlags CleanupItemListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

int64_t CleanupItemListModel::checkedRowCount() const {
    int64_t count = 0;
    // Sums the cached check states of the visible positions only.
    for (uint32_t position : rows_) count += checked_[position];
    return count;
}

void CleanupItemListModel::setRows(Items items, std::vector<uint32_t> rows) {
    if (!items) items = std::make_shared<const std::vector<CleanableItem>>();
    // A different vector, even with equal contents, goes through replaceItems, which matches rows
    // by item id.
    if (items != items_) {
        replaceItems(std::move(items), std::move(rows));
        return;
    }
    if (rows == rows_) return;
    // A few runs that leave or come back (a letter added to the query, an exclusion) are told
    // run by run; more cost the view more that way than one layout change.
    const auto samePosition = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
        // Positions compare directly because both row lists index the same items vector.
        return [&a, &b](size_t first, size_t second) { return a[first] == b[second]; };
    };
    // Removal is tried first, insertion only when the new rows are not a subset; too many runs, or
    // reordered rows of equal count, fall through to relayout.
    if (auto left = rowsLeftOut(rows_.size(), rows.size(), samePosition(rows_, rows))) {
        if (runsOf(*left).size() <= kMostRemovedRuns) {
            removeRuns(*left);
            return;
        }
    } else if (auto added = rowsLeftOut(rows.size(), rows_.size(), samePosition(rows, rows_))) {
        if (runsOf(*added).size() <= kMostRemovedRuns) {
            insertRuns(rows, *added);
            return;
        }
    }
    relayout(std::move(rows));
}

void CleanupItemListModel::replaceItems(Items items, std::vector<uint32_t> rows) {
    const std::vector<CleanableItem>& next = *items;
    std::optional<std::vector<int>> left =
        rowsLeftOut(rows_.size(), rows.size(), [&](size_t row, size_t kept) {
            // Positions index different vectors, so rows are matched by item id: old rows [A,B,C]
            // and new rows [A,C] leave row 1.
            return item(static_cast<int>(row)).id == next[rows[kept]].id;
        });
    if (!left || runsOf(*left).size() > kMostRemovedRuns) {
        // An addition, a reorder or too many runs resets the model, and both caches start over for
        // the new items.
        beginResetModel();
        items_ = std::move(items);
        rows_ = std::move(rows);
        presentations_.clear();
        presentations_.resize(items_->size());
        readCheckStates();
        endResetModel();
        return;
    }
    // The rows that stay show the same items (an exclusion, a cleanup of some items): only the
    // rows that left are removed, and the others keep what was made for them.
    removeRuns(*left);
    // After removeRuns, rows_[row] is the old position of the item now at rows[row], so each kept
    // presentation and check state moves from its old position to its new one; new items not shown
    // start with no presentation.
    std::vector<std::unique_ptr<CleanupRowPresentation>> presentations(next.size());
    std::vector<uint8_t> shown(rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        presentations[rows[row]] = std::move(presentations_[rows_[row]]);
        shown[row] = checked_[rows_[row]];
    }
    items_ = std::move(items);
    rows_ = std::move(rows);
    presentations_ = std::move(presentations);
    readCheckStates();
    // Only kept rows whose check state differs from what the view last showed are reported.
    tellChangedRows([&](size_t row) { return shown[row] != checked_[rows_[row]]; });
}

void CleanupItemListModel::removeRuns(const std::vector<int>& left) {
    const std::vector<std::pair<int, int>> runs = runsOf(left);
    // Back to front, so removing one run does not shift the runs still to remove: runs [1,2] and
    // [5,5] remove row 5 first, then rows 1 to 2.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        rows_.erase(rows_.begin() + run->first, rows_.begin() + run->second + 1);
        endRemoveRows();
    }
}

void CleanupItemListModel::insertRuns(const std::vector<uint32_t>& rows,
                                      const std::vector<int>& added) {
    // In ascending order, so that the rows before each run are already those of `rows`.
    for (const auto& [first, last] : runsOf(added)) {
        // Current [a,d] and rows [a,b,c,d] give added {1,2}, one run inserting b and c before d.
        beginInsertRows({}, first, last);
        rows_.insert(rows_.begin() + first, rows.begin() + first, rows.begin() + last + 1);
        endInsertRows();
    }
}

void CleanupItemListModel::relayout(std::vector<uint32_t> rows) {
    const bool sameCount = rows.size() == rows_.size();
    // An equal row count is hinted as a vertical sort; otherwise rows also come or go.
    emit layoutAboutToBeChanged({}, sameCount ? VerticalSortHint : NoLayoutChangeHint);
    // newRow maps each item position to its new row, or to -1 when it is no longer shown;
    // persistent indexes of such items become invalid.
    std::vector<int> newRow(items_->size(), -1);
    for (size_t row = 0; row < rows.size(); ++row) newRow[rows[row]] = static_cast<int>(row);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        const int moved = newRow[rows_[static_cast<size_t>(index.row())]];
        to.append(moved < 0 ? QModelIndex() : createIndex(moved, index.column()));
    }
    // rows_ changes between the two layout signals, so persistent indexes are remapped while the
    // view waits for layoutChanged.
    rows_ = std::move(rows);
    changePersistentIndexList(from, to);
    emit layoutChanged({}, sameCount ? VerticalSortHint : NoLayoutChangeHint);
}

void CleanupItemListModel::selectionChanged() {
    // readCheckStates returns the previous states, so they can be compared row by row with the new
    // checked_.
    std::vector<uint8_t> before = readCheckStates();
    tellChangedRows([&](size_t row) { return before[rows_[row]] != checked_[rows_[row]]; });
}

std::vector<uint8_t> CleanupItemListModel::readCheckStates() {
    const std::vector<CleanableItem>& all = *items_;
    std::vector<uint8_t> now(all.size());
    for (size_t position = 0; position < all.size(); ++position) {
        now[position] = isSelected_(all[position]) ? 1 : 0;
    }
    // After the swap checked_ holds the new states and now the old ones, which are returned.
    checked_.swap(now);
    return now;
}

void CleanupItemListModel::tellChangedRows(const std::function<bool(size_t row)>& changed) {
    // Neighbouring changed rows go out as one dataChanged for the check state role: changes at
    // rows 2, 3, 4 and 7 give two signals, 2 to 4 and 7 to 7.
    for (size_t row = 0; row < rows_.size();) {
        if (!changed(row)) {
            ++row;
            continue;
        }
        const size_t first = row;
        while (row < rows_.size() && changed(row)) ++row;
        emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(row - 1)),
                         {Qt::CheckStateRole});
    }
}

}  // namespace sorvane

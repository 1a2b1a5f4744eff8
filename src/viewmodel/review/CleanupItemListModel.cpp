#include "viewmodel/review/CleanupItemListModel.h"

namespace sorvane {
namespace {

// Whether `kept` is `current` with some items left out, in the same order: then the indexes of
// the rows of `current` that left, in ascending order.
std::optional<std::vector<int>> rowsLeftOut(const std::vector<CleanableItem>& current,
                                            const std::vector<CleanableItem>& kept) {
    if (kept.size() > current.size()) return std::nullopt;
    std::vector<int> left;
    size_t next = 0;
    for (size_t row = 0; row < current.size(); ++row) {
        if (next < kept.size() && current[row].id == kept[next].id) {
            ++next;
        } else {
            left.push_back(static_cast<int>(row));
        }
    }
    if (next != kept.size()) return std::nullopt;
    return left;
}

}  // namespace

CleanupItemListModel::CleanupItemListModel(std::string home,
                                           std::function<bool(const CleanableItem&)> isSelected,
                                           std::function<void(const CleanableItem&)> toggle,
                                           QObject* parent)
    : QAbstractListModel(parent),
      home_(std::move(home)),
      isSelected_(std::move(isSelected)),
      toggle_(std::move(toggle)) {}

int CleanupItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

const CleanupRowPresentation& CleanupItemListModel::presentation(int row) const {
    std::optional<CleanupRowPresentation>& cached = presentations_[static_cast<size_t>(row)];
    if (!cached) cached = presentCleanupRow(item(row), home_);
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
    const bool wanted = value.value<Qt::CheckState>() == Qt::Checked;
    if (wanted != isSelected(index.row())) toggle_(item(index.row()));
    return true;
}

Qt::ItemFlags CleanupItemListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

void CleanupItemListModel::setItems(std::vector<CleanableItem> items) {
    std::optional<std::vector<int>> left = rowsLeftOut(items_, items);
    if (left) {
        // Runs of neighbouring rows that left, as [first, last], from the end.
        std::vector<std::pair<int, int>> runs;
        for (auto row = left->rbegin(); row != left->rend(); ++row) {
            if (!runs.empty() && runs.back().first == *row + 1) {
                runs.back().first = *row;
            } else {
                runs.emplace_back(*row, *row);
            }
        }
        // A few runs (an exclusion, a cleanup of some items) are removed one by one, so the
        // view keeps its place; many (a filter) cost more that way than one replacement.
        if (runs.size() <= kMostRemovedRuns) {
            for (const auto& [first, last] : runs) {
                beginRemoveRows({}, first, last);
                items_.erase(items_.begin() + first, items_.begin() + last + 1);
                presentations_.erase(presentations_.begin() + first,
                                     presentations_.begin() + last + 1);
                endRemoveRows();
            }
            return;
        }
    }
    beginResetModel();
    items_ = std::move(items);
    presentations_.assign(items_.size(), std::nullopt);
    endResetModel();
}

void CleanupItemListModel::selectionChanged() {
    if (items_.empty()) return;
    emit dataChanged(index(0), index(static_cast<int>(items_.size()) - 1), {Qt::CheckStateRole});
}

}  // namespace sorvane

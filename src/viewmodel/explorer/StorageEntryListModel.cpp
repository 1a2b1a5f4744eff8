/*
 * Adapts a storage scan result to a flat Qt list model. setResult copies the entries and the total
 * under a model reset, and each row's texts are built on demand by presentStorageEntry against
 * that total.
 */
#include "viewmodel/explorer/StorageEntryListModel.h"

namespace sorvane {

void StorageEntryListModel::setResult(const StorageScanResult* result) {
    beginResetModel();
    // A null result empties the list and zeroes the total.
    entries_ = result ? result->entries : std::vector<StorageEntry>{};
    totalSize_ = result ? result->totalAllocatedSize : 0;
    endResetModel();
}

int StorageEntryListModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; any valid parent has none, as a flat list needs.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant StorageEntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return presentation(index.row()).accessibleLabel;
        case Qt::AccessibleDescriptionRole:
            return presentation(index.row()).accessibleHint;
        default:
            return {};
    }
}

StorageEntryRowPresentation StorageEntryListModel::presentation(int row) const {
    return presentStorageEntry(entry(row), totalSize_);
}

}  // namespace sorvane

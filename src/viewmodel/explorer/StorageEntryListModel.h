#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "tools/StorageModels.h"
#include "viewmodel/explorer/SpaceExplorerPresenter.h"

namespace sorvane {

// The rows of the space explorer's result list: every entry of the last result, in the
// explorer's order, each presented against the measured folder's total when it is read (a long
// list costs nothing until its rows scroll into view). The display role is the row's accessible
// label ("name, size"), so that item views expose each row by it.
// Thread affinity: the main thread.
class StorageEntryListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every row (a new result, or none).
    void setResult(const StorageScanResult* result);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Preconditions: 0 <= row < rowCount().
    const StorageEntry& entry(int row) const { return entries_.at(static_cast<size_t>(row)); }
    StorageEntryRowPresentation presentation(int row) const;

private:
    std::vector<StorageEntry> entries_;
    int64_t totalSize_ = 0;
};

}  // namespace sorvane

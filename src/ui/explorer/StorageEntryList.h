#pragma once

#include "ui/kit/RowPartList.h"
#include "viewmodel/explorer/StorageEntryListModel.h"

namespace sorvane::ui {

class StorageEntryDelegate;

// The explorer's largest items, one painted row each (StorageEntryDelegate). A folder's row opens
// it (a click on it, Return, or the row's Press); every row's "Show <name> in Finder" reveals it
// (its button, or Return on a file or package, whose row opens nothing).
class StorageEntryList final : public RowPartList {
    Q_OBJECT

public:
    explicit StorageEntryList(StorageEntryListModel& model, QWidget* parent = nullptr);

    StorageEntryDelegate& rowDelegate() const { return *delegate_; }

    std::vector<RowPart> rowParts(const QModelIndex& index) const override;
    void pressRowPart(const QModelIndex& index, const RowPart& part) override;

signals:
    void openRequested(int row);
    void revealRequested(int row);

private:
    StorageEntryListModel& model_;
    StorageEntryDelegate* delegate_;
};

}  // namespace sorvane::ui

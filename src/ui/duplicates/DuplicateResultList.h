#pragma once

#include "ui/kit/RowPartList.h"

namespace sorvane {
class DuplicateFinderViewModel;
}

namespace sorvane::ui {

class DuplicateRowDelegate;

// The duplicate results as one list of painted rows (DuplicateRowDelegate). Every control a row
// paints also works from the keyboard and from assistive technology: on a group's header, Space
// is "Select copies" / "Clear" and Return (or Right and Left) opens and closes the group ("Expand
// duplicate group" / "Collapse duplicate group"); on a copy, Space flips its check box ("Select
// <name>"); on any file, Return reveals it ("Reveal <name> in Finder"); the skipped items' header
// opens with Return, and each skipped item reveals with Return. The view model must outlive the
// list.
class DuplicateResultList final : public RowPartList {
    Q_OBJECT

public:
    explicit DuplicateResultList(DuplicateFinderViewModel& viewModel, QWidget* parent = nullptr);

    std::vector<RowPart> rowParts(const QModelIndex& index) const override;
    void pressRowPart(const QModelIndex& index, const RowPart& part) override;

private:
    // What a click on the part does, from the mouse, the keyboard or assistive technology alike.
    void press(const QModelIndex& index, int part);

    DuplicateFinderViewModel& viewModel_;
    DuplicateRowDelegate* delegate_;
};

}  // namespace sorvane::ui

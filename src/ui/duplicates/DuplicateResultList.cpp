/*
 * Backs the duplicate results with the view model's rows model and draws them with a
 * DuplicateRowDelegate. rowParts lists, for each row, the controls it offers: kind, label,
 * rectangle, checked and enabled state, key and part id. RowPartList uses that list to drive those
 * controls from the keyboard and assistive technology. Mouse clicks arrive through the delegate's
 * partClicked signal, and keyboard or assistive presses arrive through pressRowPart. Both paths
 * end in press, so every input acts the same way.
 */
#include "ui/duplicates/DuplicateResultList.h"

#include "ui/duplicates/DuplicateRowDelegate.h"
#include "viewmodel/duplicates/DuplicateFinderViewModel.h"

namespace sorvane::ui {

DuplicateResultList::DuplicateResultList(DuplicateFinderViewModel& viewModel, QWidget* parent)
    : RowPartList(parent), viewModel_(viewModel), delegate_(new DuplicateRowDelegate(this)) {
    // The model is the view model's rows, held by reference, which is why the view model has to
    // outlive this list.
    setModel(&viewModel_.rows());
    setItemDelegate(delegate_);
    connect(
        delegate_, &DuplicateRowDelegate::partClicked, this,
        [this](const QModelIndex& index, DuplicateRowDelegate::Part part) { press(index, part); });
}

std::vector<RowPart> DuplicateResultList::rowParts(const QModelIndex& index) const {
    using Kind = RowPart::Kind;
    using Key = RowPart::Key;
    using Part = DuplicateRowDelegate::Part;
    const DuplicateRowPresentation p = DuplicateRowDelegate::presentation(index);
    // Rectangles come from parts(), which places them for the layout direction, so a mirrored row
    // reports the same places it paints.
    const DuplicateRowDelegate::Parts at =
        delegate_->parts(visualRect(index), index, layoutDirection());
    switch (p.kind) {
        case DuplicateRow::Kind::group:
            return {{Kind::button, p.button, at.button.toAlignedRect(), false, p.actionsEnabled,
                     Key::space, Part::selectCopiesPart},
                    {Kind::disclosure, p.disclosureLabel, at.chevron.toAlignedRect(), p.expanded,
                     true, Key::enter, Part::disclosurePart}};
        case DuplicateRow::Kind::file: {
            std::vector<RowPart> parts;
            // A keeper offers no check box, so its row exposes only the reveal part.
            if (!p.keeper) {
                parts.push_back({Kind::checkBox, p.selectLabel, at.checkbox.toAlignedRect(),
                                 p.selected, p.actionsEnabled, Key::space, Part::checkPart});
            }
            parts.push_back({Kind::button, p.revealLabel, at.reveal.toAlignedRect(), false, true,
                             Key::enter, Part::revealPart});
            return parts;
        }
        case DuplicateRow::Kind::skippedHeader:
            // The whole header is the disclosure control.
            return {{Kind::disclosure,
                     {},
                     at.card.toAlignedRect(),
                     p.expanded,
                     true,
                     Key::enter,
                     Part::disclosurePart}};
        case DuplicateRow::Kind::skippedItem:
            return {{Kind::button, p.revealLabel, at.reveal.toAlignedRect(), false, true,
                     Key::enter, Part::revealPart}};
    }
    // Reached only for a kind outside the enumerators; such a row offers no parts.
    return {};
}

void DuplicateResultList::pressRowPart(const QModelIndex& index, const RowPart& part) {
    press(index, part.id);
}

void DuplicateResultList::press(const QModelIndex& index, int part) {
    const DuplicateRow row = viewModel_.rows().row(index.row());
    switch (part) {
        case DuplicateRowDelegate::selectCopiesPart:
            viewModel_.toggleCopiesSelection(row.group);
            break;
        case DuplicateRowDelegate::disclosurePart:
            // Both the group header and the skipped-items header use disclosurePart, so the row's
            // kind decides which expansion to toggle.
            if (row.kind == DuplicateRow::Kind::group) {
                viewModel_.toggleGroupExpansion(row.group);
            } else {
                viewModel_.toggleSkippedExpansion();
            }
            break;
        case DuplicateRowDelegate::checkPart:
            // This goes through the model's setData, as the delegate does for a row click. Checked
            // becomes Unchecked, and any other state becomes Checked.
            viewModel_.rows().setData(
                index,
                index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                Qt::CheckStateRole);
            break;
        case DuplicateRowDelegate::revealPart:
            // The path comes from the row's presentation, not from the DuplicateRow read above.
            viewModel_.reveal(DuplicateRowDelegate::presentation(index).path);
            break;
        // Unknown part ids do nothing.
        default:
            break;
    }
}

}  // namespace sorvane::ui

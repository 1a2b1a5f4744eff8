#include "ui/duplicates/DuplicateResultList.h"

#include "ui/duplicates/DuplicateRowDelegate.h"
#include "viewmodel/duplicates/DuplicateFinderViewModel.h"

namespace sorvane::ui {
namespace {

enum DuplicateRowPart { selectCopiesPart, disclosurePart, checkPart, revealPart };

}  // namespace

DuplicateResultList::DuplicateResultList(DuplicateFinderViewModel& viewModel, QWidget* parent)
    : RowPartList(parent),
      viewModel_(viewModel),
      delegate_(new DuplicateRowDelegate(viewModel, this)) {
    setModel(&viewModel_.rows());
    setItemDelegate(delegate_);
}

std::vector<RowPart> DuplicateResultList::rowParts(const QModelIndex& index) const {
    using Kind = RowPart::Kind;
    using Key = RowPart::Key;
    const DuplicateRowPresentation p = viewModel_.rows().present(index.row());
    const DuplicateRowDelegate::Parts at = delegate_->parts(visualRect(index), index);
    switch (p.kind) {
        case DuplicateRow::Kind::group:
            return {{Kind::button, p.button, at.button.toAlignedRect(), false, p.actionsEnabled,
                     Key::space, selectCopiesPart},
                    {Kind::disclosure, p.disclosureLabel, at.chevron.toAlignedRect(), p.expanded,
                     true, Key::enter, disclosurePart}};
        case DuplicateRow::Kind::file: {
            std::vector<RowPart> parts;
            if (!p.keeper) {
                parts.push_back({Kind::checkBox, p.selectLabel, at.checkbox.toAlignedRect(),
                                 p.selected, p.actionsEnabled, Key::space, checkPart});
            }
            parts.push_back({Kind::button, p.revealLabel, at.reveal.toAlignedRect(), false, true,
                             Key::enter, revealPart});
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
                     disclosurePart}};
        case DuplicateRow::Kind::skippedItem:
            return {{Kind::button, p.revealLabel, at.reveal.toAlignedRect(), false, true,
                     Key::enter, revealPart}};
    }
    return {};
}

void DuplicateResultList::pressRowPart(const QModelIndex& index, const RowPart& part) {
    const DuplicateRow row = viewModel_.rows().row(index.row());
    switch (part.id) {
        case selectCopiesPart:
            viewModel_.toggleCopiesSelection(row.group);
            break;
        case disclosurePart:
            if (row.kind == DuplicateRow::Kind::group) {
                viewModel_.toggleGroupExpansion(row.group);
            } else {
                viewModel_.toggleSkippedExpansion();
            }
            break;
        case checkPart:
            viewModel_.setFileSelected(row.group, row.file, !part.on);
            break;
        case revealPart:
            viewModel_.reveal(viewModel_.rows().present(index.row()).path);
            break;
        default:
            break;
    }
}

}  // namespace sorvane::ui

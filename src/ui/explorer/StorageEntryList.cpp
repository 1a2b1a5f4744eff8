/*
 * Puts a StorageEntryDelegate on a RowPartList and describes each row's pressable parts to it: a
 * reveal button on every row and, on a folder, the whole card as an open button. A reveal click on
 * the delegate is passed on as this list's revealRequested.
 */
#include "ui/explorer/StorageEntryList.h"

#include "ui/explorer/StorageEntryDelegate.h"

namespace sorvane::ui {
namespace {

// The ids that pressRowPart reads back to tell the open part from the reveal part.
enum StorageEntryPart { openPart, revealPart };

}  // namespace

StorageEntryList::StorageEntryList(StorageEntryListModel& model, QWidget* parent)
    : RowPartList(parent), model_(model), delegate_(new StorageEntryDelegate(this)) {
    setModel(&model_);
    setItemDelegate(delegate_);
    connect(delegate_, &StorageEntryDelegate::revealRequested, this,
            &StorageEntryList::revealRequested);
}

std::vector<RowPart> StorageEntryList::rowParts(const QModelIndex& index) const {
    const StorageEntryRowPresentation row = model_.presentation(index.row());
    const StorageEntryRowGeometry g =
        storageEntryRowGeometry(QRectF(visualRect(index)), row.isFolder, layoutDirection());
    RowPart reveal{RowPart::Kind::button, row.revealLabel, g.reveal.toAlignedRect(), false, true,
                   RowPart::Key::enter,   revealPart};
    if (!row.isFolder) return {reveal};
    // The folder's row is its own open button.
    reveal.key = RowPart::Key::none;
    return {{RowPart::Kind::button,
             {},
             g.card.toAlignedRect(),
             false,
             true,
             RowPart::Key::enter,
             openPart},
            reveal};
}

void StorageEntryList::pressRowPart(const QModelIndex& index, const RowPart& part) {
    // Every part other than openPart reveals.
    if (part.id == openPart) {
        emit openRequested(index.row());
    } else {
        emit revealRequested(index.row());
    }
}

}  // namespace sorvane::ui

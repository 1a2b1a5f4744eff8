#pragma once

#include <QRectF>
#include <QStyledItemDelegate>
#include <utility>

namespace sorvane::ui {

// Where the parts of one entry row lie inside the row's rectangle.
struct StorageEntryRowGeometry {
    QRectF card;
    QRectF tile;
    QRectF text;  // the name, counts and usage bar
    QRectF size;
    QRectF chevron;  // folders only
    QRectF reveal;
};
// In the view's direction (its items' QStyleOption::direction): right to left the row reads from
// the right, the tile first and the reveal symbol last.
StorageEntryRowGeometry storageEntryRowGeometry(const QRectF& row, bool isFolder,
                                                Qt::LayoutDirection direction);

// Paints the rows of a StorageEntryListModel as flat cards: the kind's tile, the name (shortened
// in the middle) with a warning symbol when something inside was passed over, the summary and
// orange counts, the usage bar, the size in a fixed slot, a chevron for folders and the reveal
// symbol. A click on the reveal symbol emits revealRequested(); the list view handles the rest
// (a click on a folder row, the context menu). The view reports that click as a click on the
// row too, so its handler asks takeRevealClick() first.
class StorageEntryDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the click being handled was on the reveal symbol; answers once per click.
    bool takeRevealClick() { return std::exchange(revealClicked_, false); }

signals:
    void revealRequested(int row);

private:
    bool revealClicked_ = false;
};

}  // namespace sorvane::ui

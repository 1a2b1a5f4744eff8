#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace sorvane::ui {

// Where the parts of a file's row lie, from the row's rectangle: the check box, the file's icon,
// the name over the path, the room for the row's buttons and the size at the end.
struct FileRowGeometry {
    QRectF background;
    QRectF box;
    QRectF icon;
    // The name over the path, clear of the buttons' room on every row.
    QRectF text;
    QRect actions;
    QRectF size;
};

// Draws the rows of the uninstaller's file lists (RelatedFilesModel and OrphanListModel): a file
// is a check box in the tint followed by its icon, its name over its full path (cut in the
// middle), room for the list's buttons and its size once measured; the related files' group
// header is a disclosure chevron, a check box, the group's tile, title and file count, and its
// total at the end. The row under the pointer, or with keyboard focus, is highlighted. A click
// on a file flips its check box; on a header's check box it chooses the group, elsewhere on the
// header it opens or closes it. The keys are the list's (ActionListView).
class FileListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // `actions`: how many buttons the list's strip holds.
    FileListDelegate(const QColor& tint, int actions, QObject* parent = nullptr);

    // In the view's `direction` (right to left the row reads from the right: check box first,
    // size last).
    FileRowGeometry fileRowGeometry(const QRect& row, const QFont& font,
                                    Qt::LayoutDirection direction) const;
    // The check box of a group's header.
    QRectF headerBox(const QRect& row, Qt::LayoutDirection direction) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintFile(QPainter& painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    void paintHeader(QPainter& painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const;
    bool highlighted(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Whether the list's buttons stand in this row now.
    static bool showsButtons(const QStyleOptionViewItem& option, const QModelIndex& index);

    QColor tint_;
    int actions_;
};

}  // namespace sorvane::ui

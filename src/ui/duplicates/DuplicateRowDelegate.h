#pragma once

#include <QStyledItemDelegate>

#include "viewmodel/duplicates/DuplicateFinderViewModel.h"

namespace sorvane::ui {

// Paints the rows of the duplicate results as cards: a group's header and its files, the skipped
// items' header and its items, one card per group, 14 apart. Everything it paints comes from the
// model's roles (DuplicateRowsModel::presentationRole, and a file's icon from
// Qt::DecorationRole). A click on a copy's check box sets the row's Qt::CheckStateRole; a click
// on another part ("Select copies" / "Clear", the chevron, the reveal arrow) is told with
// partClicked. The keys are the list's (DuplicateResultList).
class DuplicateRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The parts of a row that a click or a key acts on.
    enum Part { selectCopiesPart, disclosurePart, checkPart, revealPart };
    Q_ENUM(Part)

    explicit DuplicateRowDelegate(QObject* parent = nullptr);

    // The row's presentation, as its model's presentationRole gives it.
    static DuplicateRowPresentation presentation(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where a row's parts are seen in `rect`, for clicks, in the view's `direction` (right to left
    // the row reads from the right: check box first, reveal symbol last).
    struct Parts {
        QRectF card;
        QRectF checkbox;
        QRectF button;
        QRectF chevron;
        QRectF reveal;
    };
    Parts parts(const QRect& rect, const QModelIndex& index, Qt::LayoutDirection direction) const;

signals:
    void partClicked(const QModelIndex& index, Part part);

private:
    // The same parts laid out from the left, which a right-to-left row paints through a flip.
    Parts partsFromLeft(const QRect& rect, const QModelIndex& index) const;
};

}  // namespace sorvane::ui

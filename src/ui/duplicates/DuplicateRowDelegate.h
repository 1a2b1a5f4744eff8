#pragma once

#include <QStyledItemDelegate>

namespace sorvane {
class DuplicateFinderViewModel;
}

namespace sorvane::ui {

// Paints the rows of the duplicate results as cards: a group's header and its files, the skipped
// items' header and its items, one card per group, 14 apart. Clicks on a row's parts (the check
// box, "Select copies" / "Clear", the chevron, the reveal arrow) go to the view model; the keys
// are the list's (DuplicateResultList).
class DuplicateRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DuplicateRowDelegate(DuplicateFinderViewModel& viewModel, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where a row's parts lie in `rect`, for painting and for clicks.
    struct Parts {
        QRectF card;
        QRectF checkbox;
        QRectF button;
        QRectF chevron;
        QRectF reveal;
    };
    Parts parts(const QRect& rect, const QModelIndex& index) const;

private:
    DuplicateFinderViewModel& viewModel_;
};

}  // namespace sorvane::ui

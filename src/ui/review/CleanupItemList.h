#pragma once

#include <QStyledItemDelegate>

#include "ui/kit/RowPartList.h"
#include "ui/review/CleanupRowGeometry.h"
#include "viewmodel/review/CleanupItemListModel.h"

namespace sorvane::ui {

// Paints one row of the item list: check box, icon, the name over the path (each on one line,
// shortened in the middle), the "Review" badge, the date, the size and the reveal button, with a
// separator below every row but the last. A click on the check box flips the item's selection
// through the model; a click on the reveal button asks the list to reveal the item. Tool tips: the
// stored path over the path line, the badge's explanation over the badge, "Reveal in Finder" over
// the button.
class CleanupRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CleanupRowDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the parts of the row drawn at `rect` go, in the view's `direction` (right to left the
    // row reads from the right: check box first, size and reveal last).
    CleanupRowGeometry geometry(const QRect& rect, const CleanupRowPresentation& row,
                                Qt::LayoutDirection direction) const;
    // Every row has this height.
    int rowHeight() const;

signals:
    void revealClicked(int row);
};

// The list of a category's visible items, one painted row per item (nothing is built per row, so
// a long list scrolls and filters at the cost of the rows on screen). A right click on a row (or
// the menu key) asks for its context menu. Each row's check box ("Select <name>", Space) and
// reveal button ("Reveal <name> in Finder", Return) work from the keyboard and from assistive
// technology too.
class CleanupItemList final : public RowPartList {
    Q_OBJECT

public:
    explicit CleanupItemList(CleanupItemListModel& model, QWidget* parent = nullptr);

    CleanupItemListModel& itemModel() const { return model_; }
    CleanupRowDelegate& rowDelegate() const { return *delegate_; }
    // The parts of a row in the viewport's coordinates (for tests and tool tips).
    CleanupRowGeometry rowGeometry(int row) const;

    std::vector<RowPart> rowParts(const QModelIndex& index) const override;
    void pressRowPart(const QModelIndex& index, const RowPart& part) override;

signals:
    void revealRequested(int row);
    // A right click on a row, at a point of the screen.
    void menuRequested(int row, QPoint globalPosition);

private:
    CleanupItemListModel& model_;
    CleanupRowDelegate* delegate_;
};

}  // namespace sorvane::ui

#pragma once

#include <QPersistentModelIndex>
#include <functional>

#include "ui/kit/RowPartList.h"

class QAbstractButton;

namespace sorvane::ui {

// A list whose rows offer a few real buttons (reveal, remove) while the pointer is over the row or
// while the row has keyboard focus. The buttons live in one strip that moves to that row, so they
// take Tab focus after the list, and nothing is built per row however long the list is.
//
// For assistive technology every row that has the strip holds its buttons as elements of its own,
// named for that row, whose action clicks the button for that row; the strip's buttons take the
// names of the row they stand in. A row with a check box
// (Qt::CheckStateRole, user-checkable) reads as checkable, flips with Space and Toggle; a row
// with FileListRole::expanded (a group's header) opens and closes with Return, Right and Left
// and reads as expandable.
class ActionListView : public RowPartList {
    Q_OBJECT

public:
    explicit ActionListView(QWidget* parent = nullptr);

    // The strip becomes a child of the viewport, after the list in the Tab order. It is shown for
    // rows that `hasActions` accepts, where `placement` puts it in the row's rectangle; `names`
    // gives its buttons' accessible names for a row, in their order.
    void setActionStrip(QWidget* strip, std::function<bool(const QModelIndex&)> hasActions,
                        std::function<QRect(const QRect& row)> placement,
                        std::function<QStringList(const QModelIndex&)> names);
    // The row the strip acts on: the one under the pointer, else the current one while the list
    // or the strip has keyboard focus; invalid when none.
    QModelIndex actionRow() const { return actionRow_; }

    std::vector<RowPart> rowParts(const QModelIndex& index) const override;
    void pressRowPart(const QModelIndex& index, const RowPart& part) override;

signals:
    void actionRowChanged();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void reset() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateStrip();
    bool focusInside() const;
    // The strip's buttons, in their order.
    QList<QAbstractButton*> stripButtons() const;

    QWidget* strip_ = nullptr;
    std::function<bool(const QModelIndex&)> hasActions_;
    std::function<QRect(const QRect&)> placement_;
    std::function<QStringList(const QModelIndex&)> names_;
    QPersistentModelIndex hovered_;
    QPersistentModelIndex actionRow_;
};

}  // namespace sorvane::ui

#include "ui/uninstaller/ActionListView.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

namespace sorvane::ui {

ActionListView::ActionListView(QWidget* parent) : QListView(parent) {
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    // Long lists are laid out a part at a time.
    setLayoutMode(QListView::Batched);
}

void ActionListView::setActionStrip(QWidget* strip,
                                    std::function<bool(const QModelIndex&)> hasActions,
                                    std::function<QRect(const QRect&)> placement) {
    strip_ = strip;
    hasActions_ = std::move(hasActions);
    placement_ = std::move(placement);
    strip_->setParent(viewport());
    strip_->hide();
    // Focus moving between the strip's buttons and elsewhere decides whether it stays.
    for (QWidget* child : strip_->findChildren<QWidget*>()) child->installEventFilter(this);
    QWidget* previous = this;
    for (QWidget* child : strip_->findChildren<QWidget*>()) {
        if (child->focusPolicy() == Qt::NoFocus) continue;
        setTabOrder(previous, child);
        previous = child;
    }
}

bool ActionListView::focusInside() const {
    if (hasFocus()) return true;
    return strip_ && strip_->isAncestorOf(QApplication::focusWidget());
}

void ActionListView::updateStrip() {
    QModelIndex row = hovered_;
    if (!row.isValid() && focusInside()) row = currentIndex();
    if (row.isValid() && hasActions_ && !hasActions_(row)) row = {};
    if (QModelIndex(actionRow_) != row) {
        const QModelIndex old = actionRow_;
        actionRow_ = row;
        if (old.isValid()) update(old);
        if (row.isValid()) update(row);
        emit actionRowChanged();
    }
    if (!strip_) return;
    if (!row.isValid()) {
        const bool hadFocus = strip_->isAncestorOf(QApplication::focusWidget());
        strip_->hide();
        if (hadFocus) setFocus(Qt::OtherFocusReason);
        return;
    }
    strip_->setGeometry(placement_(visualRect(row)));
    strip_->show();
    strip_->raise();
}

void ActionListView::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    hovered_ = indexAt(event->position().toPoint());
    updateStrip();
}

bool ActionListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave) {
        // The pointer may have moved onto the strip, which lies inside the viewport.
        if (!strip_ || !strip_->underMouse()) {
            hovered_ = QPersistentModelIndex();
            updateStrip();
        }
    }
    return QListView::viewportEvent(event);
}

bool ActionListView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) updateStrip();
    if (event->type() == QEvent::Leave && strip_ &&
        !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()))) {
        hovered_ = QPersistentModelIndex();
        updateStrip();
    }
    return QListView::eventFilter(watched, event);
}

void ActionListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    updateStrip();
}

void ActionListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0) {
        setCurrentIndex(model()->index(0, 0));
    }
    updateStrip();
}

void ActionListView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    updateStrip();
}

void ActionListView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    hovered_ = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (!viewport()->underMouse()) hovered_ = QPersistentModelIndex();
    updateStrip();
}

void ActionListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    updateStrip();
}

void ActionListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QListView::rowsAboutToBeRemoved(parent, start, end);
    hovered_ = QPersistentModelIndex();
    actionRow_ = QPersistentModelIndex();
    if (strip_) strip_->hide();
}

void ActionListView::reset() {
    QListView::reset();
    hovered_ = QPersistentModelIndex();
    actionRow_ = QPersistentModelIndex();
    if (strip_) strip_->hide();
}

}  // namespace sorvane::ui

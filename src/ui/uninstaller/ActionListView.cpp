/*
 * Keeps one shared strip of action buttons over the hovered row, or over the current row while
 * focus is inside. It also describes each row's check box, disclosure and strip buttons as parts
 * for RowPartList. Pointer moves, leaving the viewport, focus changes, scrolling, resizing and
 * current-row changes all end in updateStrip, which recomputes actionRow_ and then moves, renames,
 * shows or hides the strip. Resets and row removals clear both persistent indices.
 */
#include "ui/uninstaller/ActionListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>

#include "viewmodel/uninstaller/FileListRoles.h"

namespace sorvane::ui {
namespace {

// The parts of a row; the strip's buttons follow, one id each from stripPart on.
enum ActionRowPart { checkPart, disclosurePart, stripPart };

}  // namespace

// Mouse tracking delivers move events without a button held, which hover needs; selection is off
// because rows act through their parts.
ActionListView::ActionListView(QWidget* parent) : RowPartList(parent) {
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    // Long lists are laid out a part at a time.
    setLayoutMode(RowPartList::Batched);
}

// Call this once the strip holds its buttons: the event filters and the Tab order reach only the
// children present now, and Tab runs from the list through each focusable child in findChildren
// order.
void ActionListView::setActionStrip(QWidget* strip,
                                    std::function<bool(const QModelIndex&)> hasActions,
                                    std::function<QRect(const QRect&)> placement,
                                    std::function<QStringList(const QModelIndex&)> names) {
    strip_ = strip;
    hasActions_ = std::move(hasActions);
    placement_ = std::move(placement);
    names_ = std::move(names);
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

// True while the list or any widget within the strip has focus, so tabbing from the list into the
// strip keeps the strip on the current row.
bool ActionListView::focusInside() const {
    if (hasFocus()) return true;
    return strip_ && strip_->isAncestorOf(QApplication::focusWidget());
}

void ActionListView::updateStrip() {
    // The pointer's row wins; the current row stands in only with focus inside, and a row that
    // hasActions_ refuses yields no row at all.
    QModelIndex row = hovered_;
    if (!row.isValid() && focusInside()) row = currentIndex();
    if (row.isValid() && hasActions_ && !hasActions_(row)) row = {};
    // The persistent index is compared by its current position, and repainting and the signal
    // happen only on a real change.
    if (QModelIndex(actionRow_) != row) {
        const QModelIndex old = actionRow_;
        actionRow_ = row;
        if (old.isValid()) update(old);
        if (row.isValid()) update(row);
        emit actionRowChanged();
    }
    if (!strip_) return;
    if (!row.isValid()) {
        // If focus was on a strip button, it returns to the list before the strip hides, so
        // keyboard focus is not lost.
        const bool hadFocus = strip_->isAncestorOf(QApplication::focusWidget());
        strip_->hide();
        if (hadFocus) setFocus(Qt::OtherFocusReason);
        return;
    }
    strip_->setGeometry(placement_(visualRect(row)));
    const QStringList names = names_(row);
    const QList<QAbstractButton*> buttons = stripButtons();
    // Buttons and names pair up by position, and surplus buttons keep their earlier names.
    for (qsizetype i = 0; i < buttons.size() && i < names.size(); ++i) {
        buttons[i]->setAccessibleName(names[i]);
    }
    strip_->show();
    strip_->raise();
}

void ActionListView::mouseMoveEvent(QMouseEvent* event) {
    RowPartList::mouseMoveEvent(event);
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
    return RowPartList::viewportEvent(event);
}

bool ActionListView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) updateStrip();
    // A strip button's Leave clears the hover only when the cursor is also outside the viewport.
    if (event->type() == QEvent::Leave && strip_ &&
        !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()))) {
        hovered_ = QPersistentModelIndex();
        updateStrip();
    }
    return RowPartList::eventFilter(watched, event);
}

void ActionListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    RowPartList::currentChanged(current, previous);
    updateStrip();
}

void ActionListView::focusInEvent(QFocusEvent* event) {
    RowPartList::focusInEvent(event);
    // When focus enters a list with no current row, the first row becomes current, so the strip
    // has a row at once.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0) {
        setCurrentIndex(model()->index(0, 0));
    }
    updateStrip();
}

void ActionListView::focusOutEvent(QFocusEvent* event) {
    RowPartList::focusOutEvent(event);
    updateStrip();
}

void ActionListView::scrollContentsBy(int dx, int dy) {
    RowPartList::scrollContentsBy(dx, dy);
    // Scrolling moves rows under a still pointer, so the hovered row is found again from the
    // cursor.
    hovered_ = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (!viewport()->underMouse()) hovered_ = QPersistentModelIndex();
    updateStrip();
}

void ActionListView::resizeEvent(QResizeEvent* event) {
    RowPartList::resizeEvent(event);
    updateStrip();
}

void ActionListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    RowPartList::rowsAboutToBeRemoved(parent, start, end);
    // Cleared while the strip may still sit on one of the rows being removed.
    hovered_ = QPersistentModelIndex();
    actionRow_ = QPersistentModelIndex();
    if (strip_) strip_->hide();
}

QList<QAbstractButton*> ActionListView::stripButtons() const {
    return strip_ ? strip_->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)
                  : QList<QAbstractButton*>();
}

std::vector<RowPart> ActionListView::rowParts(const QModelIndex& index) const {
    std::vector<RowPart> parts;
    const QRect row = visualRect(index);
    if (index.flags().testFlag(Qt::ItemIsUserCheckable)) {
        const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        parts.push_back(
            {RowPart::Kind::checkBox, {}, row, on, true, RowPart::Key::space, checkPart});
    }
    if (const QVariant expanded = index.data(FileListRole::expanded); expanded.isValid()) {
        parts.push_back({RowPart::Kind::disclosure,
                         {},
                         row,
                         expanded.toBool(),
                         true,
                         RowPart::Key::enter,
                         disclosurePart});
    }
    // Rows without actions get only their check box and disclosure parts.
    if (!strip_ || (hasActions_ && !hasActions_(index))) return parts;
    // Where the strip stands on this row, each button at its place in it.
    QRect at = placement_(row);
    const int spacing = strip_->layout() ? strip_->layout()->spacing() : 0;
    const QStringList names = names_(index);
    // With two buttons the ids are stripPart and stripPart+1; names.value gives an empty name
    // where names is shorter.
    int id = stripPart;
    for (QAbstractButton* button : stripButtons()) {
        const QRect place(at.topLeft(), QSize(button->width(), at.height()));
        parts.push_back({RowPart::Kind::button, names.value(id - stripPart), place, false,
                         button->isEnabled(), RowPart::Key::none, id++});
        // Example: a button at left 100 that is 24 wide ends at 123, so with spacing 4 the next
        // button starts at 128.
        at.setLeft(place.right() + 1 + spacing);
    }
    return parts;
}

void ActionListView::pressRowPart(const QModelIndex& index, const RowPart& part) {
    switch (part.id) {
        case checkPart:
            // The new state comes from the on flag read in rowParts: Checked becomes Unchecked,
            // and any other state becomes Checked.
            model()->setData(index, part.on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            return;
        case disclosurePart:
            model()->setData(index, !part.on, FileListRole::expanded);
            return;
        default:
            break;
    }
    const QList<QAbstractButton*> buttons = stripButtons();
    const int button = part.id - stripPart;
    if (button < 0 || button >= buttons.size()) return;
    // The button acts on the strip's row: this one, for the length of the click.
    actionRow_ = index;
    buttons[button]->click();
    // Afterwards the action row falls back to the hovered or focused row.
    updateStrip();
}

// A reset invalidates every index, so the hover, the action row and the strip are cleared as on
// row removal.
void ActionListView::reset() {
    RowPartList::reset();
    hovered_ = QPersistentModelIndex();
    actionRow_ = QPersistentModelIndex();
    if (strip_) strip_->hide();
}

}  // namespace sorvane::ui

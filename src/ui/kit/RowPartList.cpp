/*
 * Gives a QListView whose rows hold painted controls a keyboard and an assistive-technology face.
 * A factory, installed once, gives each list a ListAccessible that serves rows as RowAccessible
 * elements and named parts as PartAccessible elements. Both kinds are made lazily through
 * rowAccessible and partAccessible and registered with QAccessible, and their ids are kept in
 * accessibleIds_ under persistent indexes. Row and part elements hold only a guarded list pointer,
 * a persistent index and a part position, and re-read rowParts on every query. Keys and accessible
 * actions both end in activateRowPart, which checks that the row and part are enabled, makes the
 * row current and calls pressRowPart. A model change, a reset, removed rows and destruction delete
 * the registered elements; dataChanged tells clients to read again.
 */
#include "ui/kit/RowPartList.h"

#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

namespace sorvane::ui {
namespace {

bool rowEnabled(const QAbstractItemView& list, const QModelIndex& index) {
    // A disabled list disables every row, and an invalid index counts as disabled.
    return list.isEnabled() && index.isValid() && index.flags().testFlag(Qt::ItemIsEnabled);
}

QRect onScreen(const QAbstractItemView& list, const QRect& inViewport) {
    // Part rectangles are in viewport coordinates, but assistive clients expect screen
    // coordinates, so only the top-left corner is mapped and the size is kept.
    return {list.viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
}

// Where a row or a part stands: hidden with its list, off screen outside the viewport.
void placeState(QAccessible::State& state, const QAbstractItemView& list, const QRect& rect) {
    if (!list.isVisible()) state.invisible = true;
    // A rectangle that is only partly inside the viewport still counts as on screen.
    if (!list.viewport()->rect().intersects(rect)) state.offscreen = true;
}

// The position of the first part keyed `key`, or -1.
int keyedPart(const std::vector<RowPart>& parts, RowPart::Key key) {
    // The first match wins: if two parts are keyed space, the key acts on the earlier one.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

// The positions of the parts that are elements of their own.
std::vector<int> namedParts(const std::vector<RowPart>& parts) {
    std::vector<int> named;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Child number i of a row is the part at named[i]. For parts [unnamed check box, named
        // button, named disclosure], child 0 is part 1 and child 1 is part 2.
        if (!parts[i].name.isEmpty()) named.push_back(static_cast<int>(i));
    }
    return named;
}

// The accessible element of one named part. It stores only the part's position, so after rowParts
// changes, it describes whatever part now stands at that position, or becomes invalid once the row
// has fewer parts.
class PartAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(RowPartList* list, const QPersistentModelIndex& index, int part)
        : list_(list), index_(index), part_(part) {}

    bool isValid() const override { return list_ && index_.isValid() && current().has_value(); }
    // The element has no QObject of its own; it exists only through its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        // The parent is the row's registered element, so going up from a part reaches the same
        // object the list hands out.
        return list_ ? list_->rowAccessible(index_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        const std::optional<RowPart> part = current();
        // Only the name is given; every other text kind is empty.
        return part && kind == QAccessible::Name ? part->name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const std::optional<RowPart> part = current();
        return part ? onScreen(*list_, part->rect) : QRect();
    }
    QAccessible::Role role() const override {
        const std::optional<RowPart> part = current();
        // Anything that is not a check box, a disclosure control included, reads as a button.
        return part && part->kind == RowPart::Kind::checkBox ? QAccessible::CheckBox
                                                             : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const std::optional<RowPart> part = current();
        if (!part) {
            state.invalid = true;
            return state;
        }
        // A part reads as disabled when it is disabled itself or when its row or the whole list
        // is.
        if (!part->enabled || !rowEnabled(*list_, index_)) state.disabled = true;
        if (part->kind == RowPart::Kind::checkBox) {
            state.checkable = true;
            state.checked = part->on;
        } else if (part->kind == RowPart::Kind::disclosure) {
            state.expandable = true;
            state.expanded = part->on;
            state.collapsed = !part->on;
        }
        placeState(state, *list_, part->rect);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        const std::optional<RowPart> part = current();
        if (!part) return {};
        // A part offers exactly one action: Toggle for a check box, Press for anything else.
        return {part->kind == RowPart::Kind::checkBox ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        // The action runs the same path as a key: enabled checks, then the row made current, then
        // pressRowPart.
        if (list_ && actionNames().contains(name)) list_->activateRowPart(index_, part_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::optional<RowPart> current() const {
        if (!list_ || !index_.isValid()) return std::nullopt;
        // The parts are fetched fresh from the subclass on every query, so nothing the element
        // reports is cached.
        const std::vector<RowPart> parts = list_->rowParts(index_);
        if (part_ >= static_cast<int>(parts.size())) return std::nullopt;
        return parts[static_cast<size_t>(part_)];
    }

    QPointer<RowPartList> list_;
    QPersistentModelIndex index_;
    int part_;
};

// The accessible element of one row. It also exposes the table-cell interface, so the list can
// learn its row number through indexOfChild.
class RowAccessible final : public QAccessibleInterface,
                            public QAccessibleActionInterface,
                            public QAccessibleTableCellInterface {
public:
    RowAccessible(RowPartList* list, const QPersistentModelIndex& index)
        : list_(list), index_(index) {}

    bool isValid() const override { return list_ && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        // Children are the row's named parts only; unnamed parts merge into the row itself.
        if (!isValid() || index < 0) return nullptr;
        const std::vector<int> named = namedParts(list_->rowParts(index_));
        if (index >= static_cast<int>(named.size())) return nullptr;
        return list_->partAccessible(index_, named[static_cast<size_t>(index)]);
    }
    int childCount() const override {
        return isValid() ? static_cast<int>(namedParts(list_->rowParts(index_)).size()) : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers works because partAccessible returns the same registered element
            // for a given row and part while it lives.
            if (this->child(i) == child) return i;
        }
        return -1;
    }
    // x and y are screen coordinates, matching the parts' rect(), which is mapped to the screen.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (part && part->rect().contains(x, y)) return part;
        }
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        switch (kind) {
            case QAccessible::Name: {
                const QString accessible = index_.data(Qt::AccessibleTextRole).toString();
                // The accessible text role wins; the display text is used only when it is empty.
                return accessible.isEmpty() ? index_.data(Qt::DisplayRole).toString() : accessible;
            }
            case QAccessible::Description:
                return index_.data(Qt::AccessibleDescriptionRole).toString();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return isValid() ? onScreen(*list_, list_->visualRect(index_)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const RowPartList& list = *list_;
        state.focusable = list.focusPolicy() != Qt::NoFocus;
        // A row reads as focused only while the list has focus and this row is its current one.
        state.focused = list.hasFocus() && list.currentIndex() == index_;
        if (!rowEnabled(list, index_)) state.disabled = true;
        if (list.selectionMode() != QAbstractItemView::NoSelection) {
            state.selectable = true;
            // A list without a selection model reads every row as unselected.
            state.selected = list.selectionModel() && list.selectionModel()->isSelected(index_);
        }
        // Only a check box keyed space makes the row itself checkable. If a row has several
        // disclosure parts, the last one listed sets the expanded state.
        for (const RowPart& part : list.rowParts(index_)) {
            if (part.kind == RowPart::Kind::checkBox && part.key == RowPart::Key::space) {
                state.checkable = true;
                state.checked = part.on;
            } else if (part.kind == RowPart::Kind::disclosure) {
                state.expandable = true;
                state.expanded = part.on;
                state.collapsed = !part.on;
            }
        }
        placeState(state, list, list.visualRect(index_));
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::ActionInterface:
                return static_cast<QAccessibleActionInterface*>(this);
            case QAccessible::TableCellInterface:
                return static_cast<QAccessibleTableCellInterface*>(this);
            default:
                return nullptr;
        }
    }

    // Toggle for a row that is its own check box; Press for what Return does.
    QStringList actionNames() const override {
        QStringList names;
        // The order is fixed: Toggle is listed before Press when a row offers both.
        if (togglePart() >= 0) names << toggleAction();
        if (pressPart() >= 0) names << pressAction();
        return names;
    }
    void doAction(const QString& name) override {
        if (!isValid()) return;
        // Unknown action names map to -1 and do nothing.
        const int part = name == toggleAction()  ? togglePart()
                         : name == pressAction() ? pressPart()
                                                 : -1;
        if (part >= 0) list_->activateRowPart(index_, part);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The list is read as a single column, so every row is cell 0 of its row.
    int columnIndex() const override { return 0; }
    // A persistent index follows its row, so the number stays right after rows are inserted or
    // removed above it.
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The row's parent is the list's interface, which also acts as the table.
    QAccessibleInterface* table() const override { return parent(); }

private:
    int togglePart() const {
        if (!isValid()) return -1;
        const std::vector<RowPart> parts = list_->rowParts(index_);
        for (size_t i = 0; i < parts.size(); ++i) {
            // The first check box keyed space is the one Toggle acts on.
            if (parts[i].key == RowPart::Key::space && parts[i].kind == RowPart::Kind::checkBox) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int pressPart() const {
        // An enter-keyed part wins as soon as it is seen. Without one, the last space-keyed part
        // that is not a check box is used: for [space button A, space button B], Press acts on B.
        if (!isValid()) return -1;
        const std::vector<RowPart> parts = list_->rowParts(index_);
        int fallback = -1;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].key == RowPart::Key::enter) return static_cast<int>(i);
            if (parts[i].key == RowPart::Key::space && parts[i].kind != RowPart::Kind::checkBox) {
                fallback = static_cast<int>(i);
            }
        }
        return fallback;
    }

    QPointer<RowPartList> list_;
    QPersistentModelIndex index_;
};

// The list itself: its rows are its children, and it reads as a table of one column so that a
// long list is read a row at a time.
class ListAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The list reads with the List role.
    explicit ListAccessible(RowPartList* list) : QAccessibleWidget(list, QAccessible::List) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Children are exactly the model's rows under the root index.
    int childCount() const override { return rowCount(); }
    QAccessibleInterface* child(int index) const override { return cellAt(index, 0); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The parent check matters: only rows of this list, whose parent() returns this registered
        // interface, get a position.
        if (!child || child->parent() != this) return -1;
        if (auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface()) {
            return cell->rowIndex();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Clients give screen coordinates; indexAt needs viewport coordinates.
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(at);
        return index.isValid() ? list()->rowAccessible(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = list()->currentIndex();
        // With the list unfocused, no row is reported as the focus.
        return list()->hasFocus() && current.isValid() ? list()->rowAccessible(current) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Only column 0 exists, and rows are counted under the root index the view shows.
        if (column != 0 || row < 0 || row >= rowCount()) return nullptr;
        return list()->rowAccessible(list()->model()->index(row, 0, list()->rootIndex()));
    }
    int selectedCellCount() const override { return selectedRowCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows()) cells << cellAt(row, 0);
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    // Without a model the table has no column and no rows.
    int columnCount() const override { return list()->model() ? 1 : 0; }
    int rowCount() const override {
        return list()->model() ? list()->model()->rowCount(list()->rootIndex()) : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (!list()->selectionModel()) return rows;
        // With a single column, each selected index stands for one row.
        for (const QModelIndex& index : list()->selectionModel()->selectedIndexes()) {
            rows << index.row();
        }
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool selectRow(int row) override { return select(row, QItemSelectionModel::Select); }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override { return select(row, QItemSelectionModel::Deselect); }
    bool unselectColumn(int) override { return false; }
    // The list follows its model itself.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    RowPartList* list() const { return static_cast<RowPartList*>(widget()); }
    // Selecting adds to the current selection rather than replacing it. It is refused when
    // selection is off, the row is out of range or there is no selection model.
    bool select(int row, QItemSelectionModel::SelectionFlags how) {
        if (list()->selectionMode() == QAbstractItemView::NoSelection || row < 0 ||
            row >= rowCount() || !list()->selectionModel()) {
            return false;
        }
        list()->selectionModel()->select(list()->model()->index(row, 0, list()->rootIndex()), how);
        return true;
    }
};

QAccessibleInterface* rowPartListFactory(const QString&, QObject* object) {
    // For any other object this returns null, so other factories and Qt's defaults still serve it.
    if (auto* list = qobject_cast<RowPartList*>(object)) return new ListAccessible(list);
    return nullptr;
}

void notifyChanged(QAccessibleInterface* element) {
    // The name and the checked, expanded, collapsed and disabled states are all flagged as changed
    // without comparing old and new values, so clients read them all again.
    QAccessibleEvent name(element, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessible::State changed;
    changed.checked = true;
    changed.expanded = true;
    changed.collapsed = true;
    changed.disabled = true;
    QAccessibleStateChangeEvent state(element, changed);
    QAccessible::updateAccessibility(&state);
}

}  // namespace

RowPartList::RowPartList(QWidget* parent) : QListView(parent) {
    // The local static runs once per process, so the factory is installed a single time however
    // many lists are built.
    static const bool installed = [] {
        QAccessible::installFactory(rowPartListFactory);
        return true;
    }();
    (void)installed;
}

// Deleting every registered element keeps QAccessible from holding ids for rows of a list that no
// longer exists.
RowPartList::~RowPartList() { forgetAccessibleRows(0, -1); }

// With no parts, the keys fall back to the normal list view and rows offer no actions.
std::vector<RowPart> RowPartList::rowParts(const QModelIndex&) const { return {}; }

void RowPartList::pressRowPart(const QModelIndex&, const RowPart&) {}

bool RowPartList::activateRowPart(const QModelIndex& index, int part) {
    // Checks come in order: row and list enabled, part position in range, part enabled. Any
    // failure returns false without touching the current row.
    if (!rowEnabled(*this, index)) return false;
    const std::vector<RowPart> parts = rowParts(index);
    if (part < 0 || part >= static_cast<int>(parts.size())) return false;
    const RowPart chosen = parts[static_cast<size_t>(part)];
    if (!chosen.enabled) return false;
    // The row is made current before pressRowPart, which is told the row is current when it is
    // called.
    if (currentIndex() != index) setCurrentIndex(index);
    pressRowPart(index, chosen);
    return true;
}

void RowPartList::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // The keypad modifier is ignored, so the keypad Enter counts as a plain key; any other
    // modifier passes the key to the list view.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (current.isValid() && plain) {
        const std::vector<RowPart> parts = rowParts(current);
        int part = -1;
        bool handled = false;
        switch (event->key()) {
            case Qt::Key_Space:
            case Qt::Key_Select:
                part = keyedPart(parts, RowPart::Key::space);
                handled = part >= 0;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                part = keyedPart(parts, RowPart::Key::enter);
                handled = part >= 0;
                break;
            case Qt::Key_Left:
            case Qt::Key_Right:
                // Only the first disclosure part is considered. With it open, Left picks it, since
                // on equals true; Right leaves part at -1 but still swallows the key.
                for (size_t i = 0; i < parts.size(); ++i) {
                    if (parts[i].kind != RowPart::Kind::disclosure) continue;
                    // The key is taken even when the row is already as it asks.
                    handled = true;
                    if (parts[i].on == (event->key() == Qt::Key_Left)) part = static_cast<int>(i);
                    break;
                }
                break;
            default:
                break;
        }
        if (handled) {
            // A key claimed by a part is accepted even when activation is refused, so the list
            // view never moves on it.
            if (part >= 0) activateRowPart(current, part);
            event->accept();
            return;
        }
    }
    // Keys that no part claims, or that have modifiers, keep the list view's own navigation.
    QListView::keyPressEvent(event);
}

void RowPartList::mousePressEvent(QMouseEvent* event) {
    // The delegate takes the press on a row's controls before the view moves its current row;
    // the row is made current here first, so that the keys then act on the row clicked.
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        // Disabled rows are never made current by a press.
        if (index.isValid() && index != currentIndex() && rowEnabled(*this, index)) {
            setCurrentIndex(index);
        }
    }
    QListView::mousePressEvent(event);
}

void RowPartList::setModel(QAbstractItemModel* model) {
    // Elements of the old model's rows are dropped first, while their persistent indexes still
    // refer to the old model.
    forgetAccessibleRows(0, -1);
    QListView::setModel(model);
}

void RowPartList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    // The view updates first; the notifications then describe rows that have already changed.
    QListView::dataChanged(topLeft, bottomRight, roles);
    // With no assistive client active, nothing is sent.
    if (!QAccessible::isActive()) return;
    // Clients keep what they read of an element until told it changed.
    for (auto it = accessibleIds_.cbegin(); it != accessibleIds_.cend(); ++it) {
        const int row = it.key().row();
        // Only the row number is compared, since the list has a single column.
        if (row < topLeft.row() || row > bottomRight.row()) continue;
        // An id whose element QAccessible has already deleted returns null and is skipped.
        if (QAccessibleInterface* element = QAccessible::accessibleInterface(it->row)) {
            notifyChanged(element);
        }
        for (const auto& [part, id] : it->parts) {
            if (QAccessibleInterface* element = QAccessible::accessibleInterface(id)) {
                notifyChanged(element);
            }
        }
    }
}

void RowPartList::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // Only rows under the root index are tracked, so removals elsewhere in the model do not touch
    // the map.
    if (parent == rootIndex()) forgetAccessibleRows(start, end);
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void RowPartList::reset() {
    forgetAccessibleRows(0, -1);
    QListView::reset();
}

QAccessibleInterface* RowPartList::rowAccessible(const QModelIndex& index) const {
    // An index from another model gets no element; mixing them would store ids under foreign
    // indexes.
    if (!index.isValid() || index.model() != model()) return nullptr;
    // Looking up the index creates an empty entry on first use, which is why the map is mutable in
    // a const method.
    AccessibleIds& ids = accessibleIds_[QPersistentModelIndex(index)];
    // A stored id whose element QAccessible has deleted returns null, and a new element replaces
    // it.
    if (QAccessibleInterface* known =
            ids.row ? QAccessible::accessibleInterface(ids.row) : nullptr) {
        return known;
    }
    auto* made = new RowAccessible(const_cast<RowPartList*>(this), QPersistentModelIndex(index));
    // The element is handed to QAccessible, which owns it from here; only its id is kept.
    ids.row = QAccessible::registerAccessibleInterface(made);
    return made;
}

QAccessibleInterface* RowPartList::partAccessible(const QModelIndex& index, int part) const {
    if (!index.isValid() || index.model() != model()) return nullptr;
    AccessibleIds& ids = accessibleIds_[QPersistentModelIndex(index)];
    // Parts are keyed by position within the row, matching what PartAccessible stores.
    auto found = ids.parts.find(part);
    if (found != ids.parts.end()) {
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second)) {
            return known;
        }
    }
    auto* made =
        new PartAccessible(const_cast<RowPartList*>(this), QPersistentModelIndex(index), part);
    ids.parts[part] = QAccessible::registerAccessibleInterface(made);
    return made;
}

// Drops the elements of rows `first` to `last` (to the end when `last` is -1) and of every row
// that no longer exists.
void RowPartList::forgetAccessibleRows(int first, int last) {
    for (auto it = accessibleIds_.begin(); it != accessibleIds_.end();) {
        const int row = it.key().row();
        // For example, (2, 4) drops rows 2, 3 and 4 and any entry whose row was removed; (0, -1)
        // drops everything.
        const bool gone = !it.key().isValid() || (row >= first && (last < 0 || row <= last));
        if (!gone) {
            ++it;
            continue;
        }
        // The part elements are deleted before the row's own element, and then the entry itself is
        // erased.
        for (const auto& [part, id] : it->parts) QAccessible::deleteAccessibleInterface(id);
        if (it->row) QAccessible::deleteAccessibleInterface(it->row);
        it = accessibleIds_.erase(it);
    }
}

}  // namespace sorvane::ui

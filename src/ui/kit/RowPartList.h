#pragma once

#include <QAccessible>
#include <QHash>
#include <QListView>
#include <QPersistentModelIndex>
#include <QRect>
#include <QString>
#include <map>
#include <vector>

namespace sorvane::ui {

// One control a delegate paints inside a list row: a check box, a button or a disclosure
// control. A named part is a child element of its row for assistive technology, with its role,
// name, state and the action a click on it does. A part without a name is the row itself (a row
// that is its own check box, a header that opens by a click anywhere on it): it only lends the
// row its state, key and action.
struct RowPart {
    enum class Kind { checkBox, button, disclosure };
    // The key that acts on the part while its row is the list's current one.
    enum class Key { none, space, enter };

    Kind kind = Kind::button;
    QString name;
    // Where it is painted, in the viewport's coordinates.
    QRect rect;
    // A check box's check, a disclosure control's openness.
    bool on = false;
    bool enabled = true;
    Key key = Key::none;
    // What pressRowPart() tells the parts of a row apart by.
    int id = 0;
};

// A list of painted rows whose controls work from the keyboard and from assistive technology as
// real controls do. A subclass says what each row holds (rowParts) and what a click on a part
// does (pressRowPart); its delegate keeps painting the row and taking the mouse.
//
// Keyboard, on the current row: Space acts on the part keyed `space`, Return and Enter on the
// part keyed `enter`; Right opens and Left closes the row's disclosure part. A mouse press makes
// the row under the pointer the current one first, so the keys act on the row last clicked.
//
// Assistive technology: the list reads as a list with the table interface (one column), one
// list item per row, named by the model's Qt::AccessibleTextRole, else Qt::DisplayRole. A row
// is checkable when its `space` part is a check box and then offers Toggle; it offers Press for
// its `enter` part (else for a `space` part that is not a check box); it is expandable while it
// has a disclosure part; its named parts are its children. The elements of a row keep their
// identity while the row exists, whatever is inserted or removed around it.
class RowPartList : public QListView {
    Q_OBJECT

public:
    explicit RowPartList(QWidget* parent = nullptr);
    ~RowPartList() override;

    // The parts of a row, in the viewport's coordinates; none by default.
    virtual std::vector<RowPart> rowParts(const QModelIndex& index) const;
    // Does what a click on the part does. The row is the current one when it is called.
    virtual void pressRowPart(const QModelIndex& index, const RowPart& part);

    // Acts on part number `part` of the row as a click does, after making the row the current
    // one. A disabled part, row or list does nothing. Returns whether it acted.
    bool activateRowPart(const QModelIndex& index, int part);

    void setModel(QAbstractItemModel* model) override;

    // The accessible elements of a row and of one of its parts (for the list's accessible
    // interface and for tests); made on first use.
    QAccessibleInterface* rowAccessible(const QModelIndex& index) const;
    QAccessibleInterface* partAccessible(const QModelIndex& index, int part) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void reset() override;

private:
    void forgetAccessibleRows(int first, int last);

    struct AccessibleIds {
        QAccessible::Id row = 0;
        std::map<int, QAccessible::Id> parts;
    };
    mutable QHash<QPersistentModelIndex, AccessibleIds> accessibleIds_;
};

}  // namespace sorvane::ui

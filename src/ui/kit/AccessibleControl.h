#pragma once

#include <QAccessible>
#include <QString>

namespace sorvane::ui {

// What assistive technology (and the end-to-end tests, which drive the window through it) sees
// of a custom-painted widget that a person operates: a card that acts as a button, a painted
// row, a chip that filters. The widget inherits this beside QWidget and answers the questions
// below; an accessible interface with the role, the name, the checked state and a Press action
// (Toggle when checkable) is then made for it. Widgets built on QAbstractButton already have
// one and need nothing of this.
//
// The name is the widget's accessibleName() when set, else accessibleLabel(): a stable text a
// test can look for, usually the visible title.
class AccessibleControl {
public:
    AccessibleControl();
    virtual ~AccessibleControl() = default;

    virtual QAccessible::Role accessibleRole() const { return QAccessible::Button; }
    virtual QString accessibleLabel() const = 0;
    virtual bool isAccessibleCheckable() const { return false; }
    virtual bool isAccessibleChecked() const { return false; }
    // A row that can be the current one of its list (a sidebar row) reads as selected while it is.
    virtual bool isAccessibleSelectable() const { return false; }
    virtual bool isAccessibleSelected() const { return false; }
    // What a click does: press, or flip the checked state when checkable.
    virtual void accessiblePress() = 0;
};

}  // namespace sorvane::ui

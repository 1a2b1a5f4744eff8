/*
 * Supplies the accessible interface for this application's buttons.
 * installPaintedButtonAccessibility registers a factory once, through a function-local static; Qt
 * asks the factory with each object's class name, and it answers only for a QAbstractButton whose
 * class name begins with "sorvane::". For any other object it returns nullptr, so another factory
 * or Qt's default handles it. The interface fixes its role once, when it is built, from the
 * button's type, then reads name, state and actions from the button at each call.
 */
#include "ui/design/PaintedButtonAccessible.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace sorvane::ui {
namespace {

QAccessible::Role roleOf(QAbstractButton* button) {
    if (qobject_cast<QCheckBox*>(button)) return QAccessible::CheckBox;
    if (qobject_cast<QRadioButton*>(button)) return QAccessible::RadioButton;
    // A push button with a menu reads as a menu button; one without a menu falls through to a
    // plain Button.
    if (auto* push = qobject_cast<QPushButton*>(button); push && push->menu()) {
        return QAccessible::ButtonMenu;
    }
    return QAccessible::Button;
}

QAccessibleInterface* paintedButtonFactory(const QString& className, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (!button || !className.startsWith(QLatin1String("sorvane::"))) return nullptr;
    return new PaintedButtonAccessible(button);
}

}  // namespace

PaintedButtonAccessible::PaintedButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, roleOf(button)) {}

QAbstractButton* PaintedButtonAccessible::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString PaintedButtonAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        QString name = widget()->accessibleName();
        // The accessible name comes first, then the button text with any "&" kept; when both are
        // empty, Qt's own text is used.
        if (name.isEmpty()) name = button()->text();
        if (!name.isEmpty()) return name;
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State PaintedButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    QAbstractButton* b = button();
    state.checkable = b->isCheckable();
    state.checked = b->isChecked();
    if (auto* box = qobject_cast<QCheckBox*>(b)) {
        state.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
    }
    state.pressed = b->isDown();
    if (auto* push = qobject_cast<QPushButton*>(b)) {
        state.defaultButton = push->isDefault();
        state.hasPopup = push->menu() != nullptr;
    }
    return state;
}

QStringList PaintedButtonAccessible::actionNames() const {
    QStringList names;
    if (widget()->isEnabled()) {
        // The first action follows the role: Show Menu for a menu button, Toggle for a checkable
        // button or any radio button, Press otherwise; a disabled button offers only the base
        // class's actions.
        if (role() == QAccessible::ButtonMenu) {
            names << showMenuAction();
        } else if (button()->isCheckable() || role() == QAccessible::RadioButton) {
            names << toggleAction();
        } else {
            names << pressAction();
        }
    }
    return names + QAccessibleWidget::actionNames();
}

void PaintedButtonAccessible::doAction(const QString& name) {
    // A disabled button ignores every action, including those the base class would handle.
    if (!widget()->isEnabled()) return;
    if (name == showMenuAction()) {
        if (auto* push = qobject_cast<QPushButton*>(button()); push && push->menu()) {
            push->showMenu();
        }
    } else if (name == pressAction()) {
        button()->animateClick();
    } else if (name == toggleAction()) {
        button()->click();
    } else {
        QAccessibleWidget::doAction(name);
    }
}

// An empty list for every action name.
QStringList PaintedButtonAccessible::keyBindingsForAction(const QString&) const { return {}; }

void installPaintedButtonAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(paintedButtonFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace sorvane::ui

/*
 * Gives each widget that also inherits AccessibleControl an accessible interface whose role, name,
 * state and main action come from that base's virtual methods. Constructing the first
 * AccessibleControl installs a factory with QAccessible. For each object, the factory returns a
 * PaintedControlAccessible only when the object is a widget that is also an AccessibleControl.
 */
#include "ui/kit/AccessibleControl.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace sorvane::ui {
namespace {

class PaintedControlAccessible final : public QAccessibleWidget {
public:
    PaintedControlAccessible(QWidget* widget, AccessibleControl& control)
        : QAccessibleWidget(widget, control.accessibleRole()), control_(control) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the widget takes precedence; accessibleLabel is only the fallback.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return control_.accessibleLabel();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The four flags are overwritten from the control, whatever the base class reported for
        // them.
        state.checkable = control_.isAccessibleCheckable();
        state.checked = control_.isAccessibleChecked();
        state.selectable = control_.isAccessibleSelectable();
        state.selected = control_.isAccessibleSelected();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{mainAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == mainAction()) {
            // A disabled widget ignores its main action, but the action still counts as handled.
            if (widget()->isEnabled()) control_.accessiblePress();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QString mainAction() const {
        return control_.isAccessibleCheckable() ? toggleAction() : pressAction();
    }

    AccessibleControl& control_;
};

QAccessibleInterface* paintedControlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    // A cross-cast, because AccessibleControl is a sibling base of QWidget and not a QObject.
    auto* control = dynamic_cast<AccessibleControl*>(object);
    if (!control) return nullptr;
    return new PaintedControlAccessible(static_cast<QWidget*>(object), *control);
}

}  // namespace

AccessibleControl::AccessibleControl() {
    // The function-local static is initialised once, so the factory is installed once even though
    // every instance runs this constructor.
    static const bool installed = [] {
        QAccessible::installFactory(paintedControlFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace sorvane::ui

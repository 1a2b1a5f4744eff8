#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QWidget>

namespace sorvane::ui {

// Makes assistive technology see every widget of class `Widget` through the accessible interface
// `Interface` (constructed from the widget): a painted widget without one is a nameless element.
// Call it in the widget's constructor; the factory is installed on the first call only.
template <class Widget, class Interface>
void installAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (object && object->isWidgetType() &&
                    className == QLatin1String(Widget::staticMetaObject.className())) {
                    return new Interface(static_cast<QWidget*>(object));
                }
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

}  // namespace sorvane::ui

#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace sorvane::ui {

// What assistive technology reads of a button, check box or radio button of this application:
// every one of them paints its own text, as it stands, so its name is that text. Qt's own
// interface reads a button's text as a mnemonic and drops its "&" ("Large & Old Files" would be
// read "Large  Old Files"). Otherwise it reads as Qt's own: the role of its kind, the checked,
// pressed and default states, Press (Toggle when checkable, Show Menu with a menu).
class PaintedButtonAccessible final : public QAccessibleWidget {
public:
    explicit PaintedButtonAccessible(QAbstractButton* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QAbstractButton* button() const;
};

// Makes every button class of this application (a QAbstractButton subclass declared with Q_OBJECT
// in its namespace; without Q_OBJECT the class reads as its Qt base and keeps Qt's interface)
// read through PaintedButtonAccessible. Called with the application's appearance; a second call
// changes nothing.
void installPaintedButtonAccessibility();

}  // namespace sorvane::ui

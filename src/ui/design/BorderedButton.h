#pragma once

#include <QPointer>
#include <QPushButton>
#include <optional>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/Symbol.h"

namespace sorvane::ui {

// The platform's bordered push button at a control size, with an optional symbol before its
// label in the label's colour. A destructive button draws its label in red. While busy, an
// activity indicator takes the place of the symbol and the label; the button keeps its size and
// its accessible name.
class BorderedButton : public QPushButton {
    Q_OBJECT

public:
    explicit BorderedButton(const QString& text, ControlSize size = ControlSize::regular,
                            QWidget* parent = nullptr);

    void setSymbol(std::optional<Symbol> symbol);
    // Set once, when the button is made.
    void setDestructive(bool destructive);
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();

    ControlSize size_;
    std::optional<Symbol> symbol_;
    bool destructive_ = false;
    bool busy_ = false;
    bool applying_ = false;
    QPointer<ActivityIndicator> indicator_;
};

}  // namespace sorvane::ui

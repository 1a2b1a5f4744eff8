#pragma once

#include <QPushButton>
#include <optional>

#include "ui/design/ButtonAccessory.h"

namespace sorvane::ui {

// The platform's bordered prominent push button: a rounded rectangle in the accent colour (the
// palette's highlight) with a white label, optionally led by a symbol or, while busy, by an
// activity indicator; darker while held down, faded when disabled.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    void setLeadingSymbol(std::optional<Symbol> symbol);
    // While busy an activity indicator leads the label.
    void setBusy(bool busy);
    bool isBusy() const { return accessory_.isBusy(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonAccessory accessory_{this};
};

}  // namespace sorvane::ui

#pragma once

#include <QPushButton>
#include <optional>

#include "ui/design/Symbol.h"

namespace sorvane::ui {

// The platform's bordered prominent push button: a rounded rectangle in the accent colour (the
// palette's highlight) with a white label, optionally after a symbol; darker while held down,
// faded when disabled. The large control size pads it more.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    // A symbol drawn before the label, in the label's colour and size.
    void setSymbol(std::optional<Symbol> symbol);
    void setLarge(bool large);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width of the symbol and its spacing before the label (0 without a symbol).
    qreal symbolAdvance() const;
    qreal symbolSize() const;

    std::optional<Symbol> symbol_;
    bool large_ = false;
};

}  // namespace sorvane::ui

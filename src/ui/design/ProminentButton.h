#pragma once

#include <QColor>
#include <QPushButton>
#include <optional>

#include "ui/design/ButtonLabel.h"
#include "ui/design/Symbol.h"

namespace sorvane::ui {

// The platform's control sizes that the design system draws.
enum class ControlSize { regular, large };

// The platform's bordered prominent push button: a rounded rectangle in the accent colour (the
// palette's highlight) or a tint, with a white label, optionally after a symbol; darker while
// held down, faded when disabled.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    void setSymbol(std::optional<Symbol> symbol);
    void setControlSize(ControlSize size);
    // A fixed fill in place of the accent colour; none returns to it.
    void setTint(std::optional<QColor> tint);
    ControlSize controlSize() const { return size_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonLabel label() const;
    QSizeF padding() const;

    std::optional<Symbol> symbol_;
    std::optional<QColor> tint_;
    ControlSize size_ = ControlSize::regular;
};

}  // namespace sorvane::ui

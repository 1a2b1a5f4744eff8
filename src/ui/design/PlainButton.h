#pragma once

#include <QPushButton>
#include <optional>

#include "ui/design/ButtonLabel.h"
#include "ui/design/Symbol.h"

namespace sorvane::ui {

// The platform's push buttons without prominence: `bordered` draws a light control fill with a
// hairline border and the label in the primary colour; `borderless` draws the label alone in the
// accent colour (the palette's highlight). Either may show a symbol before its label, or a symbol
// alone (then give it an accessible name and a tooltip). Darker or fainter while held down,
// faded when disabled; a platform push button for assistive technology.
class PlainButton : public QPushButton {
    Q_OBJECT

public:
    enum class Kind { bordered, borderless };

    PlainButton(Kind kind, const QString& text, std::optional<Symbol> symbol = std::nullopt,
                QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // The symbol's side (the font's height by default).
    void setSymbolSize(qreal size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonLabel label() const;
    qreal symbolSide() const;
    QSizeF padding() const;

    Kind kind_;
    std::optional<Symbol> symbol_;
    std::optional<qreal> symbolSize_;
};

}  // namespace sorvane::ui

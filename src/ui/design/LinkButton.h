#pragma once

#include <QPushButton>
#include <optional>

#include "ui/design/ButtonAccessory.h"

namespace sorvane::ui {

// A button drawn as its text alone, the way a link is (the borderless button style): in the
// accent label colour, or in the secondary label colour for a quiet action ("Skip", "Back"). It
// keeps the platform button's behaviour and accessibility, shows a pointing hand, fades while held
// down and when disabled. A symbol may lead the label, in the same colour.
class LinkButton : public QPushButton {
    Q_OBJECT

public:
    enum class Tone { accent, secondary };

    explicit LinkButton(const QString& text, Tone tone = Tone::accent, QWidget* parent = nullptr);

    Tone tone() const { return tone_; }
    void setSymbol(std::optional<Symbol> symbol);
    // The colour the label is drawn in.
    QColor inkColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonAccessoryMetrics accessoryMetrics() const;

    Tone tone_;
    ButtonAccessory accessory_{this};
};

}  // namespace sorvane::ui

#pragma once

#include <QColor>
#include <QPushButton>
#include <optional>
#include <utility>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/ButtonAccessory.h"

namespace sorvane::ui {

// The platform's bordered prominent push button: a rounded rectangle in the accent colour (the
// palette's highlight) or a tint, with a white label, optionally led by a symbol or, while busy, by
// an activity indicator; darker while held down, faded when disabled. The large control size has a
// bigger label and more room around it, the small one a smaller label and less. Give it an
// expanding horizontal size policy to fill a row; the content stays centred.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

    void setSymbol(std::optional<Symbol> symbol);
    void setLarge(bool large) { setControlSize(large ? ControlSize::large : ControlSize::regular); }
    void setControlSize(ControlSize size);
    // While busy an activity indicator leads the label.
    void setBusy(bool busy);
    bool isBusy() const { return accessory_.isBusy(); }
    // A label in its own size and weight in place of the control size's, e.g. a semibold label
    // on a large button; the padding still follows the control size.
    void setLabelStyle(qreal size, QFont::Weight weight);
    // A fixed fill in place of the accent colour; none returns to it.
    void setTint(std::optional<QColor> tint);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal labelSize() const;
    QFont labelFont() const;
    ButtonAccessoryMetrics accessoryMetrics() const;

    ButtonAccessory accessory_{this};
    std::optional<QColor> tint_;
    // The label size, the padding and the corner of the control size.
    struct SizeMetrics {
        qreal fontSize, horizontalPadding, verticalPadding, cornerRadius;
    };
    SizeMetrics sizeMetrics() const;

    ControlSize size_ = ControlSize::regular;
    std::optional<std::pair<qreal, QFont::Weight>> labelStyle_;
};

}  // namespace sorvane::ui

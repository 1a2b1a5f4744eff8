/*
 * Paints a push button as a gradient capsule with a white label, an optional leading accessory and
 * a faint white inner border, sized from its label font and padding. The symbol and busy setters
 * forward to the accessory, then ask for both a new layout and a repaint, because the accessory
 * changes the button's width.
 */
#include "ui/design/GlowProminentButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

GlowProminentButton::GlowProminentButton(const QString& text, const GlowProminentButtonStyle& style,
                                         QWidget* parent)
    : QPushButton(text, parent), style_(style) {
    // With a fixed policy, the button keeps its sizeHint in a layout and never stretches.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(labelFont());
}

void GlowProminentButton::setLeadingSymbol(std::optional<Symbol> symbol) {
    accessory_.setSymbol(symbol);
    updateGeometry();
    update();
}

void GlowProminentButton::setBusy(bool busy) {
    accessory_.setBusy(busy, Qt::white);
    updateGeometry();
    update();
}

qreal GlowProminentButton::drawnOpacity() const {
    return isDown() ? kGlowButton.pressedOpacity : 1.0;
}

QFont GlowProminentButton::labelFont() const {
    return systemFont(style_.large ? kGlowButton.largeFontSize : kGlowButton.fontSize,
                      kGlowButton.weight);
}

QSizeF GlowProminentButton::padding() const {
    return style_.large
               ? QSizeF(kGlowButton.largeHorizontalPadding, kGlowButton.largeVerticalPadding)
               : QSizeF(kGlowButton.horizontalPadding, kGlowButton.verticalPadding);
}

QSize GlowProminentButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    const QSizeF pad = padding();
    // The width is the label's advance plus the accessory width plus padding on both sides,
    // rounded up so the text is not clipped. For example, text 80.3 wide with no accessory and a
    // padding of 14 gives ceil(108.3) = 109.
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) +
                                       accessory_.width(labelFont()) + 2 * pad.width())),
            static_cast<int>(std::ceil(metrics.height() + 2 * pad.height()))};
}

void GlowProminentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Opacity is set before any drawing, so the fill, label and border dim together while the
    // button is held down.
    painter.setOpacity(drawnOpacity());
    const QRectF shape(rect());
    painter.fillPath(capsule(shape), QBrush(style_.gradient));
    accessory_.paintWithLabel(painter, shape, text(), labelFont(), Qt::white);
    strokeInnerBorder(painter, insetCapsule(shape, kGlowButton.borderWidth / 2),
                      kGlowButton.borderWidth,
                      withOpacity(Qt::white, kGlowButton.borderWhiteOpacity));
    if (showsKeyboardFocus(*this)) {
        // Reset to full opacity so the focus ring stays strong even while the button is pressed.
        painter.setOpacity(1);
        // A corner radius of half the height matches the capsule's round ends.
        strokeFocusRingOnFill(painter, shape, shape.height() / 2, palette());
    }
}

}  // namespace sorvane::ui

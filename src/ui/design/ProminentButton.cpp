/*
 * Paints a filled push button whose label size, padding and corner follow a control size, unless a
 * label style overrides the font. Each setter stores its state, rebuilds the font where the label
 * changes, and asks for new geometry and a repaint. A symbol or busy indicator is kept by
 * accessory_, which adds its width to the size hint and draws itself with the label.
 */
#include "ui/design/ProminentButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Fixed in both directions, so the size hint is the button's size unless a caller sets another
    // policy.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(labelFont());
}

void ProminentButton::setSymbol(std::optional<Symbol> symbol) {
    accessory_.setSymbol(symbol);
    updateGeometry();
    update();
}

void ProminentButton::setControlSize(ControlSize size) {
    size_ = size;
    // The font is rebuilt because the control size sets the label size, unless a label style
    // overrides it.
    setFont(labelFont());
    updateGeometry();
    update();
}

void ProminentButton::setBusy(bool busy) {
    // The indicator takes the label's highlighted-text colour so it matches the white label.
    accessory_.setBusy(busy, palette().color(QPalette::HighlightedText));
    updateGeometry();
    update();
}

void ProminentButton::setLabelStyle(qreal size, QFont::Weight weight) {
    labelStyle_ = {size, weight};
    setFont(labelFont());
    updateGeometry();
    update();
}

void ProminentButton::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    // Only a repaint: the tint does not change the size.
    update();
}

ProminentButton::SizeMetrics ProminentButton::sizeMetrics() const {
    const ProminentButtonMetrics& m = kProminentButton;
    switch (size_) {
        case ControlSize::small:
            return {m.smallFontSize, m.smallHorizontalPadding, m.smallVerticalPadding,
                    m.smallCornerRadius};
        case ControlSize::large:
            return {m.largeFontSize, m.largeHorizontalPadding, m.largeVerticalPadding,
                    m.largeCornerRadius};
        // Regular breaks out to the shared return below, which also serves any value the switch
        // does not name.
        case ControlSize::regular:
            break;
    }
    return {m.fontSize, m.horizontalPadding, m.verticalPadding, m.cornerRadius};
}

qreal ProminentButton::labelSize() const {
    // A label style's size wins; otherwise the control size's font size is used.
    return labelStyle_ ? labelStyle_->first : sizeMetrics().fontSize;
}

QFont ProminentButton::labelFont() const {
    return systemFont(labelSize(), labelStyle_ ? labelStyle_->second : kProminentButton.weight);
}

// The symbol keeps the label's font size whatever the font's ascent, in its own weight.
ButtonAccessoryMetrics ProminentButton::accessoryMetrics() const {
    const ProminentButtonMetrics& m = kProminentButton;
    // The symbol's side scales the label size, e.g. a 13 point label with a scale of 1.2 gives a
    // 15.6 side.
    return {.spacing = m.symbolSpacing,
            .symbolSide = labelSize() * m.symbolScale,
            .symbolWeight = m.symbolWeight};
}

QSize ProminentButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const SizeMetrics m = sizeMetrics();
    const qreal horizontal = m.horizontalPadding;
    const qreal vertical = m.verticalPadding;
    // The content is the text's advance plus the accessory's width; padding is added on both sides
    // and the total rounded up.
    const qreal content =
        metrics.horizontalAdvance(text()) + accessory_.width(font(), accessoryMetrics());
    return {static_cast<int>(std::ceil(content + 2 * horizontal)),
            static_cast<int>(std::ceil(metrics.height() + 2 * vertical))};
}

void ProminentButton::paintEvent(QPaintEvent*) {
    const ProminentButtonMetrics& m = kProminentButton;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!isEnabled()) painter.setOpacity(m.disabledOpacity);
    const QRectF shape(rect());
    const qreal corner = sizeMetrics().cornerRadius;
    const QPainterPath path = roundedRect(shape, corner);
    painter.fillPath(path, tint_ ? *tint_ : palette().color(QPalette::Highlight));
    // While held down, a translucent black layer on the same path darkens whichever fill was used.
    if (isDown()) painter.fillPath(path, withOpacity(Qt::black, m.pressedDarkening));
    // The focus ring is stroked after the fills so it stays on top.
    if (showsKeyboardFocus(*this)) strokeFocusRingOnFill(painter, shape, corner, palette());
    accessory_.paintWithLabel(painter, shape, text(), font(),
                              palette().color(QPalette::HighlightedText), accessoryMetrics());
}

}  // namespace sorvane::ui

/*
 * Sizes and paints a push button whose label is an optional symbol followed by text, in a bordered
 * or a borderless kind. label() bundles the symbol, its side, the spacing and the text; sizeHint
 * and paintEvent both use it, so size and drawing agree. Padding depends on the kind.
 */
#include "ui/design/PlainButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/ButtonLabel.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

PlainButton::PlainButton(Kind kind, const QString& text, std::optional<Symbol> symbol,
                         QWidget* parent)
    : QPushButton(text, parent), kind_(kind), symbol_(symbol) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(systemFont(kPlainButton.fontSize, kPlainButton.weight));
}

void PlainButton::setSymbolSize(qreal size) {
    symbolSize_ = size;
    updateGeometry();
    update();
}

qreal PlainButton::symbolSide() const {
    if (!symbol_) return 0;
    // Without a set size, the symbol matches the font's ascent; no symbol takes no space.
    return symbolSize_ ? *symbolSize_ : QFontMetricsF(font()).ascent();
}

QSizeF PlainButton::padding() const {
    if (kind_ == Kind::borderless) {
        return {kPlainButton.borderlessPadding, kPlainButton.borderlessPadding};
    }
    return {kPlainButton.horizontalPadding, kPlainButton.verticalPadding};
}

ButtonLabel PlainButton::label() const {
    return {symbol_, symbolSide(), kPlainButton.symbolSpacing, text()};
}

QSize PlainButton::sizeHint() const {
    // Padding counts on both sides and the sum is rounded up, e.g. a 40.2×15.5 label with 8×4
    // padding gives 56.2×23.5, hence 57×24.
    const QSizeF size = buttonLabelSize(label(), font()) + 2 * padding();
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

void PlainButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Opacity is set before anything is drawn, so fill, border and label all fade when the button
    // is disabled.
    if (!isEnabled()) painter.setOpacity(kPlainButton.disabledOpacity);
    const QRectF shape(rect());
    const QColor primary = SystemColors::label(palette());
    QColor ink = primary;
    if (kind_ == Kind::bordered) {
        const QPainterPath path = roundedRect(shape, kPlainButton.cornerRadius);
        painter.fillPath(path, SystemColors::controlBackground(palette()));
        // A tint of the label colour lies over the control background and grows stronger by
        // pressedOpacity while the button is down; the border is stroked inset by half its width,
        // so it stays inside the shape.
        painter.fillPath(path,
                         withOpacity(primary, kPlainButton.fillOpacity +
                                                  (isDown() ? kPlainButton.pressedOpacity : 0)));
        strokeInnerBorder(
            painter,
            insetRoundedRect(shape, kPlainButton.cornerRadius, kPlainButton.borderWidth / 2),
            kPlainButton.borderWidth, withOpacity(primary, kPlainButton.borderOpacity));
    } else {
        // Borderless draws no background; only the label ink, the palette's highlight, changes,
        // fading while the button is pressed.
        ink = palette().color(QPalette::Highlight);
        if (isDown()) ink = withOpacity(ink, kPlainButton.borderlessPressedOpacity);
    }
    paintButtonLabel(painter, shape, label(), font(), ink);
}

}  // namespace sorvane::ui

#include "ui/design/ProminentButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {
qreal symbolWidth(const std::optional<Symbol>& symbol, const QFont& font) {
    if (!symbol) return 0;
    return QFontMetricsF(font).ascent() * kProminentButton.symbolScale +
           kProminentButton.symbolSpacing;
}
}  // namespace

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(systemFont(kProminentButton.fontSize, kProminentButton.weight));
}

void ProminentButton::setSymbol(std::optional<Symbol> symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

void ProminentButton::setControlSize(ControlSize size) {
    size_ = size;
    setFont(systemFont(
        size == ControlSize::large ? kProminentButton.largeFontSize : kProminentButton.fontSize,
        kProminentButton.weight));
    updateGeometry();
    update();
}

void ProminentButton::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    update();
}

QSizeF ProminentButton::padding() const {
    return size_ == ControlSize::large
               ? QSizeF(kProminentButton.largeHorizontalPadding,
                        kProminentButton.largeVerticalPadding)
               : QSizeF(kProminentButton.horizontalPadding, kProminentButton.verticalPadding);
}

QSize ProminentButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const QSizeF pad = padding();
    return {static_cast<int>(std::ceil(symbolWidth(symbol_, font()) +
                                       metrics.horizontalAdvance(text()) + 2 * pad.width())),
            static_cast<int>(std::ceil(metrics.height() + 2 * pad.height()))};
}

void ProminentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    if (!isEnabled()) painter.setOpacity(kProminentButton.disabledOpacity);
    const QRectF shape(rect());
    const QPainterPath path =
        roundedRect(shape, size_ == ControlSize::large ? kProminentButton.largeCornerRadius
                                                       : kProminentButton.cornerRadius);
    painter.fillPath(path, tint_ ? *tint_ : palette().color(QPalette::Highlight));
    if (isDown()) painter.fillPath(path, withOpacity(Qt::black, kProminentButton.pressedDarkening));
    const QColor ink = palette().color(QPalette::HighlightedText);
    // The symbol and the label, centred together.
    const QFontMetricsF metrics(font());
    const qreal symbolSpace = symbolWidth(symbol_, font());
    const qreal contentWidth = symbolSpace + metrics.horizontalAdvance(text());
    qreal x = shape.center().x() - contentWidth / 2;
    if (symbol_) {
        const qreal side = symbolSpace - kProminentButton.symbolSpacing;
        paintSymbol(painter, *symbol_, QPointF(x + side / 2, shape.center().y()), side, ink,
                    QFont::DemiBold);
        x += symbolSpace;
    }
    painter.setPen(ink);
    painter.drawText(QRectF(x, shape.top(), shape.right() - x, shape.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace sorvane::ui

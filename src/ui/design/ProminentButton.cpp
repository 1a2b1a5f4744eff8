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

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(systemFont(kProminentButton.fontSize, kProminentButton.weight));
}

void ProminentButton::setSymbol(std::optional<Symbol> symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

void ProminentButton::setLarge(bool large) {
    large_ = large;
    updateGeometry();
    update();
}

qreal ProminentButton::symbolSize() const { return QFontMetricsF(font()).ascent(); }

qreal ProminentButton::symbolAdvance() const {
    return symbol_ ? symbolSize() + kProminentButton.symbolSpacing : 0;
}

QSize ProminentButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal horizontal =
        large_ ? kProminentButton.largeHorizontalPadding : kProminentButton.horizontalPadding;
    const qreal vertical =
        large_ ? kProminentButton.largeVerticalPadding : kProminentButton.verticalPadding;
    return {static_cast<int>(
                std::ceil(symbolAdvance() + metrics.horizontalAdvance(text()) + 2 * horizontal)),
            static_cast<int>(std::ceil(metrics.height() + 2 * vertical))};
}

void ProminentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!isEnabled()) painter.setOpacity(kProminentButton.disabledOpacity);
    const QRectF shape(rect());
    const QPainterPath path = roundedRect(shape, kProminentButton.cornerRadius);
    painter.fillPath(path, palette().color(QPalette::Highlight));
    if (isDown()) painter.fillPath(path, withOpacity(Qt::black, kProminentButton.pressedDarkening));
    const QColor labelColor = palette().color(QPalette::HighlightedText);
    painter.setPen(labelColor);
    if (!symbol_) {
        painter.drawText(shape, Qt::AlignCenter, text());
        return;
    }
    // The symbol and the label, centred together.
    const qreal labelWidth = QFontMetricsF(font()).horizontalAdvance(text());
    const qreal left = shape.center().x() - (symbolAdvance() + labelWidth) / 2;
    paintSymbol(painter, *symbol_, {left + symbolSize() / 2, shape.center().y()}, symbolSize(),
                labelColor, font().weight() >= QFont::DemiBold ? QFont::DemiBold : QFont::Normal);
    painter.drawText(QRectF(left + symbolAdvance(), shape.top(), labelWidth, shape.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace sorvane::ui

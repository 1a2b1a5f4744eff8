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
    setFont(labelFont());
}

void ProminentButton::setSymbol(std::optional<Symbol> symbol) {
    symbol_ = symbol;
    updateGeometry();
    update();
}

void ProminentButton::setLarge(bool large) {
    large_ = large;
    setFont(labelFont());
    updateGeometry();
    update();
}

qreal ProminentButton::labelSize() const {
    return large_ ? kProminentButton.largeFontSize : kProminentButton.fontSize;
}

QFont ProminentButton::labelFont() const {
    return systemFont(labelSize(), kProminentButton.weight);
}

qreal ProminentButton::contentWidth() const {
    const ProminentButtonMetrics& m = kProminentButton;
    qreal width = QFontMetricsF(labelFont()).horizontalAdvance(text());
    if (symbol_) width += labelSize() * m.symbolScale + m.symbolSpacing;
    return width;
}

QSize ProminentButton::sizeHint() const {
    const ProminentButtonMetrics& m = kProminentButton;
    const QFontMetricsF metrics(labelFont());
    const qreal horizontal = large_ ? m.largeHorizontalPadding : m.horizontalPadding;
    const qreal vertical = large_ ? m.largeVerticalPadding : m.verticalPadding;
    return {static_cast<int>(std::ceil(contentWidth() + 2 * horizontal)),
            static_cast<int>(std::ceil(metrics.height() + 2 * vertical))};
}

void ProminentButton::paintEvent(QPaintEvent*) {
    const ProminentButtonMetrics& m = kProminentButton;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!isEnabled()) painter.setOpacity(m.disabledOpacity);
    const QRectF shape(rect());
    const QPainterPath path = roundedRect(shape, large_ ? m.largeCornerRadius : m.cornerRadius);
    painter.fillPath(path, palette().color(QPalette::Highlight));
    if (isDown()) painter.fillPath(path, withOpacity(Qt::black, m.pressedDarkening));
    const QColor ink = palette().color(QPalette::HighlightedText);
    painter.setPen(ink);
    if (!symbol_) {
        painter.drawText(shape, Qt::AlignCenter, text());
        return;
    }
    // Symbol and label as one centred line.
    const qreal symbolSize = labelSize() * m.symbolScale;
    const qreal left = shape.center().x() - contentWidth() / 2;
    paintSymbol(painter, *symbol_, QPointF(left + symbolSize / 2, shape.center().y()), symbolSize,
                ink, QFont::DemiBold);
    const QRectF label(left + symbolSize + m.symbolSpacing, shape.top(),
                       shape.right() - left - symbolSize - m.symbolSpacing, shape.height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace sorvane::ui

#include "ui/design/PlainButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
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
    return symbolSize_ ? *symbolSize_ : QFontMetricsF(font()).ascent();
}

QSizeF PlainButton::padding() const {
    if (kind_ == Kind::borderless) {
        return {kPlainButton.borderlessPadding, kPlainButton.borderlessPadding};
    }
    return {kPlainButton.horizontalPadding, kPlainButton.verticalPadding};
}

QSize PlainButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal label = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const qreal gap = symbol_ && !text().isEmpty() ? kPlainButton.symbolSpacing : 0;
    const QSizeF pad = padding();
    return {
        static_cast<int>(std::ceil(symbolSide() + gap + label + 2 * pad.width())),
        static_cast<int>(std::ceil(std::max(metrics.height(), symbolSide()) + 2 * pad.height()))};
}

void PlainButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    if (!isEnabled()) painter.setOpacity(kPlainButton.disabledOpacity);
    const QRectF shape(rect());
    const QColor label = SystemColors::label(palette());
    QColor ink = label;
    if (kind_ == Kind::bordered) {
        const QPainterPath path = roundedRect(shape, kPlainButton.cornerRadius);
        painter.fillPath(path, SystemColors::controlBackground(palette()));
        painter.fillPath(path,
                         withOpacity(label, kPlainButton.fillOpacity +
                                                (isDown() ? kPlainButton.pressedOpacity : 0)));
        strokeInnerBorder(
            painter,
            insetRoundedRect(shape, kPlainButton.cornerRadius, kPlainButton.borderWidth / 2),
            kPlainButton.borderWidth, withOpacity(label, kPlainButton.borderOpacity));
    } else {
        ink = palette().color(QPalette::Highlight);
        if (isDown()) ink = withOpacity(ink, kPlainButton.borderlessPressedOpacity);
    }
    // The symbol and the label, centred together.
    const QFontMetricsF metrics(font());
    const qreal side = symbolSide();
    const qreal gap = symbol_ && !text().isEmpty() ? kPlainButton.symbolSpacing : 0;
    const qreal content = side + gap + (text().isEmpty() ? 0 : metrics.horizontalAdvance(text()));
    qreal x = shape.center().x() - content / 2;
    if (symbol_) {
        paintSymbol(painter, *symbol_, QPointF(x + side / 2, shape.center().y()), side, ink,
                    QFont::DemiBold);
        x += side + gap;
    }
    if (text().isEmpty()) return;
    painter.setPen(ink);
    painter.drawText(QRectF(x, shape.top(), shape.right() - x, shape.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace sorvane::ui

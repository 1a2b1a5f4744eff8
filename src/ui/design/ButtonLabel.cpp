/*
 * Measures and paints a ButtonLabel as one centred run of optional symbol, gap and text. Painting
 * reuses the measured width, so it matches the size the button reported.
 */
#include "ui/design/ButtonLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/design/SymbolImages.h"

namespace sorvane::ui {
namespace {

qreal symbolSpace(const ButtonLabel& label) {
    if (!label.symbol) return 0;
    // The gap counts only between a symbol and text, never after a lone symbol.
    return label.symbolSide + (label.text.isEmpty() ? 0 : label.gap);
}

}  // namespace

QSizeF buttonLabelSize(const ButtonLabel& label, const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal text = label.text.isEmpty() ? 0 : metrics.horizontalAdvance(label.text);
    return {symbolSpace(label) + text,
            std::max(metrics.height(), label.symbol ? label.symbolSide : 0.0)};
}

void paintButtonLabel(QPainter& painter, const QRectF& rect, const ButtonLabel& label,
                      const QFont& font, const QColor& ink) {
    const qreal width = buttonLabelSize(label, font).width();
    // For example, symbol 16, gap 6 and text 40 give width 62. Centred on 100, x = 69, the symbol
    // centre is 77 and the text starts at 91.
    qreal x = rect.center().x() - width / 2;
    if (label.symbol) {
        paintSymbol(painter, *label.symbol, QPointF(x + label.symbolSide / 2, rect.center().y()),
                    label.symbolSide, ink, QFont::DemiBold);
        x += symbolSpace(label);
    }
    if (label.text.isEmpty()) return;
    painter.setFont(font);
    painter.setPen(ink);
    // The text rectangle runs to rect's right edge, so slightly wider rendering is not cut off.
    painter.drawText(QRectF(x, rect.top(), rect.right() - x, rect.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label.text);
}

}  // namespace sorvane::ui

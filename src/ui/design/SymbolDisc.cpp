/*
 * Paints a tinted disc, an inner ring and a symbol, all centred on the painter's origin, and
 * restores the painter's state afterwards.
 */
#include "ui/design/SymbolDisc.h"

#include <QPainter>

#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"

namespace sorvane::ui {

void paintSymbolDisc(QPainter& painter, Symbol symbol, const QColor& tint,
                     const SymbolDiscStyle& style) {
    const qreal d = style.diameter;
    const QRectF disc(-d / 2, -d / 2, d, d);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(tint, style.fillOpacity));
    painter.drawEllipse(disc);
    // An inset of half the pen width keeps the whole stroke inside the diameter; a width of 2
    // insets the ellipse by 1 on each side.
    const qreal inset = style.borderWidth / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(tint, style.borderOpacity), style.borderWidth));
    painter.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));
    paintSymbol(painter, symbol, QPointF(0, 0), style.symbolSize, tint, style.symbolWeight);
    painter.restore();
}

}  // namespace sorvane::ui

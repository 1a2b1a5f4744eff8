/*
 * Sizes and paints what stands before a button's label. A symbol is painted directly. While busy,
 * an ActivityIndicator child of the button is only positioned here and animates itself. side and
 * width give the space the accessory takes, so accessory and label centre as one run.
 */
#include "ui/design/ButtonAccessory.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/SymbolImages.h"

namespace sorvane::ui {

void ButtonAccessory::setBusy(bool busy, const QColor& color) {
    busy_ = busy;
    if (busy && !indicator_) indicator_ = new ActivityIndicator(ControlSize::small, color, button_);
    if (indicator_) {
        indicator_->setColor(color);
        indicator_->setVisible(busy);
    }
}

qreal ButtonAccessory::side(const QFont& font, const ButtonAccessoryMetrics& m) const {
    // Busy wins over a symbol, so the indicator always gets its own small side.
    if (busy_) return kActivityIndicator.smallSide;
    if (m.symbolSide > 0) return m.symbolSide;
    // Without a fixed symbol side, the accessory is as tall as the font's ascent.
    return QFontMetricsF(font).ascent();
}

qreal ButtonAccessory::width(const QFont& font, const ButtonAccessoryMetrics& m) const {
    if (isEmpty()) return 0;
    return side(font, m) + m.spacing;
}

void ButtonAccessory::paintWithLabel(QPainter& painter, const QRectF& area, const QString& text,
                                     const QFont& font, const QColor& color,
                                     const ButtonAccessoryMetrics& m) {
    const QFontMetricsF metrics(font);
    const qreal labelWidth = metrics.horizontalAdvance(text);
    const qreal total = width(font, m) + labelWidth;
    qreal x = area.center().x() - total / 2;
    if (!isEmpty()) {
        const qreal s = side(font, m);
        const QRectF box(x, area.center().y() - s / 2, s, s);
        if (busy_ && indicator_) {
            // The indicator is a widget, so painting only moves it over the box and it draws
            // itself.
            indicator_->setGeometry(box.toAlignedRect());
        } else if (symbol_) {
            paintSymbol(painter, *symbol_, box.center(), s * m.symbolScale, color,
                        m.symbolWeight.value_or(font.weight()));
        }
        x += s + m.spacing;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, area.top(), labelWidth + 1, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace sorvane::ui

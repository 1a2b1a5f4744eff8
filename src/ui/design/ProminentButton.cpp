#include "ui/design/ProminentButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(systemFont(kProminentButton.fontSize, kProminentButton.weight));
}

QSize ProminentButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) +
                                       2 * kProminentButton.horizontalPadding)),
            static_cast<int>(std::ceil(metrics.height() + 2 * kProminentButton.verticalPadding))};
}

void ProminentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!isEnabled()) painter.setOpacity(kProminentButton.disabledOpacity);
    const QRectF shape(rect());
    const QPainterPath path = roundedRect(shape, kProminentButton.cornerRadius);
    painter.fillPath(path, palette().color(QPalette::Highlight));
    if (isDown()) painter.fillPath(path, withOpacity(Qt::black, kProminentButton.pressedDarkening));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(shape, Qt::AlignCenter, text());
}

}  // namespace sorvane::ui

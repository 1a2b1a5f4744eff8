#include "ui/design/LinkButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/Metrics.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

LinkButton::LinkButton(const QString& text, Tone tone, QWidget* parent)
    : QPushButton(text, parent), tone_(tone) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(systemFont(kLinkButton.fontSize, kLinkButton.weight));
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
}

QColor LinkButton::inkColor() const {
    return tone_ == Tone::accent ? palette().color(QPalette::Highlight)
                                 : SystemColors::secondaryLabel(palette());
}

QSize LinkButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))),
            static_cast<int>(std::ceil(metrics.height() + 2 * kLinkButton.verticalPadding))};
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (isDown() || !isEnabled()) painter.setOpacity(kLinkButton.pressedOpacity);
    painter.setPen(inkColor());
    painter.drawText(QRectF(rect()), Qt::AlignCenter, text());
}

}  // namespace sorvane::ui

#include "ui/design/AnimatedCheckbox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/FocusRing.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

void paintCheckboxBox(QPainter& painter, const QRectF& box, bool on, const QColor& tint,
                      const QColor& label, const CheckboxMetrics& m) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillPath(roundedRect(box, m.boxRadius),
                     on ? tint : withOpacity(label, m.offFillOpacity));
    strokeInnerBorder(painter, insetRoundedRect(box, m.boxRadius, m.borderWidth / 2), m.borderWidth,
                      on ? tint : withOpacity(label, m.offBorderOpacity));
    // Off, the check mark is fully transparent: nothing to draw.
    if (on) paintSymbol(painter, "checkmark", box.center(), m.checkSize, Qt::white, m.checkWeight);
    painter.restore();
}

AnimatedCheckbox::AnimatedCheckbox(const QString& text, const AnimatedCheckboxStyle& style,
                                   QWidget* parent)
    : QCheckBox(text, parent), style_(style) {}

QSize AnimatedCheckbox::sizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal labelWidth =
        text().isEmpty() ? 0 : kCheckbox.spacing + metrics.horizontalAdvance(text());
    return {static_cast<int>(std::ceil(kCheckbox.boxSide + labelWidth)),
            static_cast<int>(std::ceil(std::max(kCheckbox.boxSide, metrics.height())))};
}

bool AnimatedCheckbox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void AnimatedCheckbox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(kCheckbox.disabledOpacity);
    const QColor label = SystemColors::label(palette());
    const QRectF box(0, (height() - kCheckbox.boxSide) / 2, kCheckbox.boxSide, kCheckbox.boxSide);
    paintCheckboxBox(painter, box, isChecked(), style_.tint, label);
    if (showsKeyboardFocus(*this)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        strokeFocusRingOnFill(painter, box, kCheckbox.boxRadius, palette(), kCheckbox.ringWidth,
                              kCheckbox.ringGap);
        painter.restore();
    }
    if (text().isEmpty()) return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(label);
    const qreal x = kCheckbox.boxSide + kCheckbox.spacing;
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace sorvane::ui

#include "ui/design/AnimatedCheckbox.h"

#include <QCoreApplication>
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
    : QCheckBox(text, parent), style_(style) {
    // The check box asks the style for its layout margins on a change of style; while its base
    // was made, the style could not tell it from another check box.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &styleChange);
}

QSize AnimatedCheckbox::sizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal labelWidth =
        text().isEmpty() ? 0 : kCheckbox.spacing + metrics.horizontalAdvance(text());
    const QSize frame(static_cast<int>(std::ceil(kCheckbox.boxSide + labelWidth)),
                      static_cast<int>(std::ceil(std::max(kCheckbox.boxSide, metrics.height()))));
    return frame.grownBy(kCheckbox.ringMargins());
}

bool AnimatedCheckbox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void AnimatedCheckbox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(kCheckbox.disabledOpacity);
    const QColor label = SystemColors::label(palette());
    const QRect frame = rect().marginsRemoved(kCheckbox.ringMargins());
    const QRectF box(frame.left(), frame.top() + (frame.height() - kCheckbox.boxSide) / 2,
                     kCheckbox.boxSide, kCheckbox.boxSide);
    paintCheckboxBox(painter, box, isChecked(), style_.tint, label);
    if (showsKeyboardFocus(*this)) {
        // Round the box, clear of it: on the box's own edge it would merge with a filled box.
        const qreal outset = kCheckbox.ringGap + kCheckbox.ringWidth;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        strokeFocusRing(painter, box.adjusted(-outset, -outset, outset, outset),
                        kCheckbox.boxRadius + outset, kCheckbox.ringWidth);
        painter.restore();
    }
    if (text().isEmpty()) return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(label);
    const qreal x = box.right() + kCheckbox.spacing;
    painter.drawText(QRectF(x, frame.top(), frame.right() + 1 - x, frame.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace sorvane::ui

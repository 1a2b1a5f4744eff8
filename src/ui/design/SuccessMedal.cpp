#include "ui/design/SuccessMedal.h"

#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "ui/design/AnimationClock.h"
#include "ui/design/Easing.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/SymbolImages.h"

namespace sorvane::ui {

MedalAppearance medalAppearance(std::optional<double> elapsed, bool reduceMotion,
                                const MedalMetrics& m) {
    if (reduceMotion) return {1, 1};
    if (!elapsed) return {m.hiddenScale, 0};
    const double p = springProgress(Motion::smooth, *elapsed);
    return {m.hiddenScale + (1 - m.hiddenScale) * p, std::clamp(p, 0.0, 1.0)};
}

SuccessMedal::SuccessMedal(const QColor& tint, qreal size, QWidget* parent)
    : QWidget(parent), tint_(tint), size_(size), frames_(this, [this](double now) {
          return appearedAt_ && !still_ && now - *appearedAt_ < springSettleTime(Motion::smooth);
      }) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

MedalAppearance SuccessMedal::appearance() const {
    std::optional<double> elapsed;
    if (appearedAt_) elapsed = AnimationClock::shared().now() - *appearedAt_;
    return medalAppearance(elapsed, still_ && appearedAt_);
}

QSize SuccessMedal::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_));
    return {side, side};
}

void SuccessMedal::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    appearedAt_ = AnimationClock::shared().now();
    still_ = ReduceMotion::enabled();
    if (!still_) frames_.request();
    update();
}

void SuccessMedal::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    appearedAt_.reset();
    frames_.stop();
}

void SuccessMedal::paintEvent(QPaintEvent*) {
    const MedalMetrics& m = kMedal;
    const MedalAppearance look = appearance();
    if (look.opacity <= 0) return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(look.opacity);
    painter.translate(QRectF(rect()).center());
    painter.scale(look.scale, look.scale);
    const QRectF disc(-size_ / 2, -size_ / 2, size_, size_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(tint_, m.fillOpacity));
    painter.drawEllipse(disc);
    const qreal inset = m.borderWidth / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(tint_, m.borderOpacity), m.borderWidth));
    painter.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));
    paintSymbol(painter, "checkmark", QPointF(0, 0), size_ * m.symbolScale, tint_, m.symbolWeight);
}

}  // namespace sorvane::ui

#include "ui/design/SuccessMedal.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/design/Easing.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolDisc.h"

namespace sorvane::ui {

MedalAppearance medalAppearance(std::optional<double> elapsed, bool reduceMotion,
                                const MedalMetrics& m) {
    if (reduceMotion) return {1, 1};
    if (!elapsed) return {m.hiddenScale, 0};
    const double p = springProgress(Motion::smooth, *elapsed);
    return {m.hiddenScale + (1 - m.hiddenScale) * p, std::clamp(p, 0.0, 1.0)};
}

SuccessMedal::SuccessMedal(const QColor& tint, qreal size, QWidget* parent)
    : QWidget(parent),
      tint_(tint),
      size_(size),
      frames_(
          this,
          [this](double) { return appearance_.isMovingWithin(springSettleTime(Motion::smooth)); }),
      appearance_(this, frames_) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

MedalAppearance SuccessMedal::appearance() const {
    return medalAppearance(appearance_.elapsed(), appearance_.isShown() && appearance_.still());
}

QSize SuccessMedal::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_));
    return {side, side};
}

void SuccessMedal::paintEvent(QPaintEvent*) {
    const MedalMetrics& m = kMedal;
    const MedalAppearance look = appearance();
    if (look.opacity <= 0) return;
    QPainter painter(this);
    painter.setOpacity(look.opacity);
    painter.translate(QRectF(rect()).center());
    painter.scale(look.scale, look.scale);
    paintSymbolDisc(painter, "checkmark", tint_,
                    {size_, m.fillOpacity, m.borderWidth, m.borderOpacity, size_ * m.symbolScale,
                     m.symbolWeight});
}

}  // namespace sorvane::ui

/*
 * Draws a tinted check-mark medal that grows and fades in after it comes into view. medalLook
 * turns the time since showing into a scale and an opacity on the smooth spring, and look() feeds
 * it ShowTime's elapsed time. paintEvent scales about the widget centre before painting the disc.
 * The frame requester's callback reports whether ShowTime is moving within the smooth spring's
 * settle time.
 */
#include "ui/design/SuccessMedal.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/design/Easing.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolDisc.h"

namespace sorvane::ui {

MedalLook medalLook(std::optional<double> elapsed, bool reduceMotion, const MedalMetrics& m) {
    // Full size and full opacity at once, with no spring.
    if (reduceMotion) return {1, 1};
    if (!elapsed) return {m.hiddenScale, 0};
    const double p = springProgress(Motion::smooth, *elapsed);
    // Scale follows p unclamped while opacity is clamped to 0..1; with hiddenScale 0.92 and p 0.5
    // the medal is at 0.96 scale and 0.5 opacity.
    return {m.hiddenScale + (1 - m.hiddenScale) * p, std::clamp(p, 0.0, 1.0)};
}

SuccessMedal::SuccessMedal(const QColor& tint, qreal size, QWidget* parent)
    : QWidget(parent),
      tint_(tint),
      size_(size),
      frames_(
          this,
          [this](double) { return showTime_.isMovingWithin(springSettleTime(Motion::smooth)); }),
      showTime_(this, frames_) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

MedalLook SuccessMedal::look() const {
    return medalLook(showTime_.elapsed(), showTime_.isShown() && showTime_.still());
}

QSize SuccessMedal::sizeHint() const {
    const int side = static_cast<int>(std::ceil(size_));
    return {side, side};
}

void SuccessMedal::paintEvent(QPaintEvent*) {
    const MedalMetrics& m = kMedal;
    const MedalLook now = look();
    // Before it is shown the opacity is 0, so no painter is made and nothing is drawn.
    if (now.opacity <= 0) return;
    QPainter painter(this);
    painter.setOpacity(now.opacity);
    // Moving the origin to the centre makes the scale work about the centre, where paintSymbolDisc
    // draws the disc.
    painter.translate(QRectF(rect()).center());
    painter.scale(now.scale, now.scale);
    paintSymbolDisc(painter, "checkmark", tint_,
                    {size_, m.fillOpacity, m.borderWidth, m.borderOpacity, size_ * m.symbolScale,
                     m.symbolWeight});
}

}  // namespace sorvane::ui

/*
 * revealLook turns eased progress, delayed by index × baseDelay, into an opacity and a downward
 * offset, and the effect draws its source from that look. A FrameRequester asks for frames while
 * isMoving holds, and a ShowTime restarts the timing on each showing and enables the effect unless
 * reduce motion was on.
 */
#include "ui/design/StaggeredReveal.h"

#include <QPainter>
#include <QWidget>

#include "ui/design/Easing.h"

namespace sorvane::ui {

RevealLook revealLook(int index, double baseDelay, double elapsed, bool reduceMotion,
                      const RevealMetrics& m) {
    if (reduceMotion) return {1, 0};
    // Before the element's delay has passed, the time given to timingProgress is negative. Offset
    // falls with progress: at p = 0.5 the element sits half its offset low.
    const double p = timingProgress(Timing::easeOut(m.duration), elapsed - index * baseDelay);
    return {p, m.offset * (1 - p)};
}

StaggeredReveal* StaggeredReveal::apply(QWidget* target, int index, double baseDelay,
                                        const RevealMetrics& m) {
    auto* effect = new StaggeredReveal(target, index, baseDelay, m);
    target->setGraphicsEffect(effect);
    return effect;
}

// showTime_ is declared after frames_, so frames_ is already constructed when showTime_ receives a
// reference to it.
StaggeredReveal::StaggeredReveal(QWidget* target, int index, double baseDelay,
                                 const RevealMetrics& m)
    : QGraphicsEffect(target),
      index_(index),
      baseDelay_(baseDelay),
      metrics_(m),
      frames_(
          target, [this](double) { return isMoving(); },
          [this] {
              // Once in place the element paints as if it had no effect at all.
              if (!isMoving()) setEnabled(false);
          }),
      showTime_(target, frames_, [this] { setEnabled(!showTime_.still()); }) {}

bool StaggeredReveal::isMoving() const {
    // This element's motion ends after its own delay plus the duration.
    return showTime_.isMovingWithin(index_ * baseDelay_ + metrics_.duration);
}

RevealLook StaggeredReveal::look() const {
    const std::optional<double> elapsed = showTime_.elapsed();
    // Before the first showing the element is fully transparent and sits a full offset low.
    if (!elapsed) return {0, metrics_.offset};
    return revealLook(index_, baseDelay_, *elapsed, showTime_.still(), metrics_);
}

void StaggeredReveal::draw(QPainter* painter) {
    const RevealLook now = look();
    // Once in place the source is drawn directly, with no offscreen pixmap.
    if (now.opacity >= 1 && now.offset == 0) {
        drawSource(painter);
        return;
    }
    // A fully transparent element draws nothing.
    if (now.opacity <= 0) return;
    QPoint origin;
    const QPixmap pixmap =
        sourcePixmap(Qt::LogicalCoordinates, &origin, PadToEffectiveBoundingRect);
    painter->save();
    painter->setOpacity(painter->opacity() * now.opacity);
    painter->drawPixmap(QPointF(origin) + QPointF(0, now.offset), pixmap);
    painter->restore();
}

QRectF StaggeredReveal::boundingRectFor(const QRectF& rect) const {
    // The area grows downward by the offset so the lowered pixmap is not clipped.
    return rect.adjusted(0, 0, 0, metrics_.offset);
}

}  // namespace sorvane::ui

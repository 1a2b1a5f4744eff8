#include "ui/design/StaggeredReveal.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "ui/design/AnimationClock.h"
#include "ui/design/Easing.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {

RevealAppearance revealAppearance(int index, double baseDelay, double elapsed, bool reduceMotion,
                                  const RevealMetrics& m) {
    if (reduceMotion) return {1, 0};
    const double p = timingProgress(Timing::easeOut(m.duration), elapsed - index * baseDelay);
    return {p, m.offset * (1 - p)};
}

StaggeredReveal* StaggeredReveal::apply(QWidget* target, int index, double baseDelay) {
    auto* effect = new StaggeredReveal(target, index, baseDelay);
    target->setGraphicsEffect(effect);
    return effect;
}

StaggeredReveal::StaggeredReveal(QWidget* target, int index, double baseDelay)
    : QGraphicsEffect(target),
      index_(index),
      baseDelay_(baseDelay),
      frames_(
          target, [this](double now) { return isMoving(now); },
          [this] {
              // Once in place the element paints as if it had no effect at all.
              if (!isMoving(AnimationClock::shared().now())) setEnabled(false);
          }) {
    target->installEventFilter(this);
    if (target->isVisible()) appear();
}

bool StaggeredReveal::isMoving(double now) const {
    return appearedAt_ && !still_ && now - *appearedAt_ < index_ * baseDelay_ + kReveal.duration;
}

RevealAppearance StaggeredReveal::appearance() const {
    if (!appearedAt_) return {0, kReveal.offset};
    return revealAppearance(index_, baseDelay_, AnimationClock::shared().now() - *appearedAt_,
                            still_);
}

void StaggeredReveal::appear() {
    appearedAt_ = AnimationClock::shared().now();
    still_ = ReduceMotion::enabled();
    setEnabled(!still_);
    if (still_) {
        frames_.stop();
    } else {
        frames_.request();
    }
}

bool StaggeredReveal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous()) appear();
    return QGraphicsEffect::eventFilter(watched, event);
}

void StaggeredReveal::draw(QPainter* painter) {
    const RevealAppearance look = appearance();
    if (look.opacity >= 1 && look.offset == 0) {
        drawSource(painter);
        return;
    }
    if (look.opacity <= 0) return;
    QPoint origin;
    const QPixmap pixmap =
        sourcePixmap(Qt::LogicalCoordinates, &origin, PadToEffectiveBoundingRect);
    painter->save();
    painter->setOpacity(painter->opacity() * look.opacity);
    painter->drawPixmap(QPointF(origin) + QPointF(0, look.offset), pixmap);
    painter->restore();
}

QRectF StaggeredReveal::boundingRectFor(const QRectF& rect) const {
    return rect.adjusted(0, 0, 0, kReveal.offset);
}

}  // namespace sorvane::ui

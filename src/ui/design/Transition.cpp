/*
 * Animates widgets in and out by painting them with a TransitionLook mixed along the shared
 * animation clock. An entrance is a graphics effect on the live widget: it redraws the widget
 * moved, scaled and faded until its timing ends, then disables itself. An exit snapshots the
 * widget into a transparent pixmap held by a sibling overlay, which animates toward its target
 * look and deletes itself. Both keep a FrameRequester asking for frames while their elapsed time
 * is under the duration.
 */
#include "ui/design/Transition.h"

#include <QPainter>
#include <algorithm>

#include "ui/design/AnimationClock.h"

namespace sorvane::ui {
namespace {

// What the widget and its children paint, over transparency. A plain grab would first fill the
// image with the window colour, and that slab would hide whatever lies beneath the widget (a
// backdrop's glow, say) and show its edge as it moves away.
QPixmap snapshot(QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    // Sized in device pixels with the ratio set, so the snapshot stays sharp on dense screens: a
    // 100×40 widget at ratio 2 gives a 200×80 pixmap.
    QPixmap pixmap(widget->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    return pixmap;
}

// The image of a widget that is being removed.
class LeavingImage final : public QWidget {
public:
    LeavingImage(QWidget* widget, const TransitionLook& to, const Timing& timing)
        : QWidget(widget->parentWidget()),
          image_(snapshot(widget)),
          to_(to),
          timing_(timing),
          start_(AnimationClock::shared().now()),
          frames_(
              this, [this](double now) { return now - start_ < timing_.duration; },
              [this] {
                  // Deletes the image only once the full duration has passed on the clock.
                  if (AnimationClock::shared().now() - start_ >= timing_.duration) deleteLater();
              }) {
        // Clicks go through the image to whatever lies beneath it while it leaves.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(widget->geometry());
        show();
        raise();
        frames_.request();
    }

    TransitionLook look() const {
        const double progress = timingProgress(timing_, AnimationClock::shared().now() - start_);
        // Starts from the plain look {} and moves toward `to`, the reverse of an entrance.
        return mixLooks({}, to_, progress);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintWithLook(painter, image_, QRectF(rect()), look());
    }

private:
    QPixmap image_;
    TransitionLook to_;
    Timing timing_;
    double start_;
    FrameRequester frames_;
};

}  // namespace

TransitionLook mixLooks(const TransitionLook& from, const TransitionLook& to, double progress) {
    // Linear mix: progress 0 gives a, 1 gives b, and 1.2 passes b by a fifth of (b - a). Only
    // opacity is clamped. An opacity going 0 to 1 at progress 1.2 yields 1.2 and is cut to 1,
    // while offset and scale may overshoot.
    const auto mix = [progress](qreal a, qreal b) { return a + (b - a) * progress; };
    return {std::clamp(mix(from.opacity, to.opacity), 0.0, 1.0),
            QPointF(mix(from.offset.x(), to.offset.x()), mix(from.offset.y(), to.offset.y())),
            mix(from.scale, to.scale)};
}

void paintWithLook(QPainter& painter, const QPixmap& pixmap, const QRectF& rect,
                   const TransitionLook& look) {
    // A fully transparent look draws nothing and leaves the painter's state untouched.
    if (look.opacity <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(painter.opacity() * look.opacity);
    // Maps each point p to (p - c) * scale + c + offset, with c the rect's centre. For c = (50,
    // 20), offset (0, 10) and scale 0.5, the corner (0, 0) lands at (25, 20).
    const QPointF center = rect.center() + look.offset;
    painter.translate(center);
    painter.scale(look.scale, look.scale);
    painter.translate(-rect.center());
    painter.drawPixmap(rect.topLeft(), pixmap);
    painter.restore();
}

EnterTransition* EnterTransition::play(QWidget* target, const TransitionLook& from,
                                       const Timing& timing) {
    auto* effect = new EnterTransition(target, from, timing);
    // The widget takes ownership of the effect, and any effect it had before is deleted.
    target->setGraphicsEffect(effect);
    return effect;
}

EnterTransition::EnterTransition(QWidget* target, const TransitionLook& from, const Timing& timing)
    : QGraphicsEffect(target),
      from_(from),
      timing_(timing),
      start_(AnimationClock::shared().now()),
      frames_(
          target, [this](double now) { return isMoving(now); },
          [this] {
              // After the last frame the effect turns itself off, so the widget paints directly
              // with no offscreen pass.
              if (!isMoving(AnimationClock::shared().now())) setEnabled(false);
          }) {
    frames_.request();
}

bool EnterTransition::isMoving(double now) const { return now - start_ < timing_.duration; }

TransitionLook EnterTransition::look() const {
    const double progress = timingProgress(timing_, AnimationClock::shared().now() - start_);
    return mixLooks(from_, {}, progress);
}

void EnterTransition::draw(QPainter* painter) {
    const TransitionLook current = look();
    // At the plain look the source is drawn as is, skipping the pixmap and transform.
    if (current == TransitionLook{}) {
        drawSource(painter);
        return;
    }
    QPoint origin;
    const QPixmap pixmap =
        sourcePixmap(Qt::LogicalCoordinates, &origin, PadToEffectiveBoundingRect);
    // Converts the pixmap's device-pixel size back to logical units for the target rect.
    const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    paintWithLook(*painter, pixmap, QRectF(QPointF(origin), size), current);
}

QRectF EnterTransition::boundingRectFor(const QRectF& rect) const {
    // Room for the farthest the widget moves and grows.
    const qreal dx = std::abs(from_.offset.x());
    const qreal dy = std::abs(from_.offset.y());
    // An offset of (0, 12), for example, adds 12 above and 12 below.
    return rect.adjusted(-dx, -dy, dx, dy);
}

QWidget* playExit(QWidget* widget, const TransitionLook& to, const Timing& timing) {
    auto* image = new LeavingImage(widget, to, timing);
    // Hidden only after the image is built, because the snapshot is rendered from the widget. The
    // image is a child of the widget's parent, so it survives if the widget is deleted.
    widget->hide();
    return image;
}

}  // namespace sorvane::ui

/*
 * Shows a byte count through byteRollText of an animated value. setBytes and a show by the program
 * start an ease-out animation toward the count and ask for frames; the frame requester calls
 * showValue each frame while the value is still animating.
 */
#include "ui/design/CountUpBytes.h"

#include <QShowEvent>

#include "ui/design/AnimationClock.h"
#include "ui/design/ByteRoll.h"
#include "ui/design/Metrics.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {
// Frames last while the shown value animates, and each frame rewrites the text.
CountUpBytes::CountUpBytes(int64_t bytes, QWidget* parent)
    : QLabel(parent),
      bytes_(bytes),
      frames_(
          this, [this](double time) { return shown_.isAnimating(time); }, [this] { showValue(); }) {
    setTextFormat(Qt::PlainText);
    showValue();
}

void CountUpBytes::setBytes(int64_t bytes) {
    bytes_ = bytes;
    // Hidden or under reduce motion, the value jumps to the new count and pending frames stop.
    if (!isVisible() || ReduceMotion::enabled()) {
        shown_.set(static_cast<double>(bytes));
        frames_.stop();
        showValue();
        return;
    }
    shown_.animateTo(static_cast<double>(bytes), Timing::easeOut(kCountUp.duration),
                     animationNow());
    frames_.request();
}

double CountUpBytes::shown() const { return shown_.value(animationNow()); }

void CountUpBytes::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    // A spontaneous show comes from the window system, such as a window restored, and does not
    // roll the count again from zero.
    if (event->spontaneous()) return;
    if (ReduceMotion::enabled()) {
        shown_.set(static_cast<double>(bytes_));
        showValue();
        return;
    }
    shown_.set(0);
    shown_.animateTo(static_cast<double>(bytes_), Timing::easeOut(kCountUp.duration),
                     animationNow());
    frames_.request();
}

void CountUpBytes::showValue() { setText(byteRollText(shown())); }

}  // namespace sorvane::ui

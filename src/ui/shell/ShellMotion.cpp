/*
 * Couples an AnimatedValue to a FrameRequester. animateTo starts the value on the animation clock
 * and requests frames, which go on while the value reports moving and hand apply_ the current
 * value each time.
 */
#include "ui/shell/ShellMotion.h"

#include "ui/design/AnimationClock.h"
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {
ValueMotion::ValueMotion(QWidget* widget, double start, std::function<void(double)> apply,
                         Fade fade)
    : value_(start),
      apply_(std::move(apply)),
      fade_(fade),
      frames_(
          widget, [this](double at) { return value_.isAnimating(at); },
          [this] {
              if (apply_) apply_(value());
          }) {}

void ValueMotion::animateTo(double target, const Timing& timing) {
    // Under reduce motion only Fade::kept still animates; Fade::jumps lands at once, stopping
    // frames and applying the target.
    if (ReduceMotion::enabled() && fade_ == Fade::jumps) {
        jumpTo(target);
        return;
    }
    value_.animateTo(target, timing, animationNow());
    frames_.request();
}

void ValueMotion::jumpTo(double target) {
    value_.set(target);
    frames_.stop();
    if (apply_) apply_(target);
}

double ValueMotion::value() const { return value_.value(animationNow()); }

bool ValueMotion::isMoving() const { return value_.isAnimating(animationNow()); }

}  // namespace sorvane::ui

/*
 * Interpolates between two numbers as a pure function of the caller's time. animateTo starts from
 * whatever value() shows at that moment, so retargeting mid-flight never jumps.
 */
#include "ui/design/AnimatedValue.h"

namespace sorvane::ui {

void AnimatedValue::set(double value) {
    from_ = to_ = value;
    animating_ = false;
}

void AnimatedValue::animateTo(double target, const Timing& timing, double now, double delay) {
    from_ = value(now);
    to_ = target;
    start_ = now + delay;
    timing_ = timing;
    // A zero duration or an unchanged value ends at once, with from_ snapped to the target.
    animating_ = timing.duration > 0 && from_ != to_;
    if (!animating_) from_ = to_;
}

double AnimatedValue::value(double now) const {
    if (!isAnimating(now)) return to_;
    return from_ + (to_ - from_) * timingProgress(timing_, now - start_);
}

bool AnimatedValue::isAnimating(double now) const {
    return animating_ && now - start_ < timing_.duration;
}

}  // namespace sorvane::ui

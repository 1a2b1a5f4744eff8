#pragma once

#include "ui/design/Easing.h"

namespace sorvane::ui {

// A number that may be moving from one value to another along a timing curve. It holds no clock:
// every question carries the current time (seconds on the animation clock), so painting and tests
// ask the same pure question. When idle, value() is the end value, so painting has one path.
class AnimatedValue {
public:
    explicit AnimatedValue(double value = 0) : from_(value), to_(value) {}

    // Jumps to `value` at once; a running animation ends.
    void set(double value);
    // Moves from the value shown at `now` to `target`, starting `delay` seconds after `now`.
    void animateTo(double target, const Timing& timing, double now, double delay = 0);

    double value(double now) const;
    double target() const { return to_; }
    // True until the animation has reached its end (including its delay).
    bool isAnimating(double now) const;

private:
    double from_;
    double to_;
    double start_ = 0;
    Timing timing_{};
    bool animating_ = false;
};

}  // namespace sorvane::ui

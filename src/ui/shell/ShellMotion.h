#pragma once

#include <QWidget>
#include <functional>

#include "ui/design/AnimatedValue.h"
#include "ui/design/Easing.h"
#include "ui/design/FrameRequester.h"

namespace sorvane::ui {

// One value of a widget that moves to a target along a timing on the window's animation clock:
// `apply` gets the value at every frame while it moves (the widget is repainted after each) and
// once at the end. Under reduce motion it jumps, unless the motion is a plain fade that stays
// (`Fade::kept`). Main thread only; it goes with its owner.
class ValueMotion {
public:
    enum class Fade { jumps, kept };

    ValueMotion(QWidget* widget, double start, std::function<void(double)> apply = {},
                Fade fade = Fade::jumps);

    void animateTo(double target, const Timing& timing);
    void jumpTo(double target);
    // The value now (the end value once still).
    double value() const;
    double target() const { return value_.target(); }
    bool isMoving() const;

private:
    AnimatedValue value_;
    std::function<void(double)> apply_;
    Fade fade_;
    FrameRequester frames_;
};

}  // namespace sorvane::ui

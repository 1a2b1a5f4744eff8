#pragma once

#include "ui/design/Motion.h"

namespace sorvane::ui {

// How an animation moves from its start (0) to its end (1) over time. Pure functions, no state.
struct Timing {
    enum class Curve { linear, easeOut, easeInOut, spring };

    Curve curve = Curve::linear;
    double duration = 0;  // seconds; a spring's is its settle time
    Spring spring{1, 1};

    static constexpr Timing linear(double seconds) { return {Curve::linear, seconds, {1, 1}}; }
    static constexpr Timing easeOut(double seconds) { return {Curve::easeOut, seconds, {1, 1}}; }
    static constexpr Timing easeInOut(double seconds) {
        return {Curve::easeInOut, seconds, {1, 1}};
    }
    static Timing springy(Spring spring);
};

// A cubic Bézier timing curve through (0,0), (x1,y1), (x2,y2), (1,1), evaluated at time fraction
// x in [0, 1] (clamped).
double cubicBezier(double x1, double y1, double x2, double y2, double x);

// The standard ease-out (0, 0, 0.58, 1) and ease-in-out (0.42, 0, 0.58, 1) curves.
double easeOut(double x);
double easeInOut(double x);

// Position of a spring released at 0 towards 1 with no initial speed, `seconds` after release.
// An under-damped spring passes 1 before it settles.
double springProgress(const Spring& spring, double seconds);

// When a spring counts as finished: from then on it stays within 0.001 of its target.
double springSettleTime(const Spring& spring);

// A motion that runs forth and back for ever, easing in and out: 0 at the start, 1 after
// `legSeconds`, 0 again after twice that, and so on.
double pingPong(double elapsed, double legSeconds);

// Progress of `timing` `elapsed` seconds after its start: 0 before, 1 once it has finished, and
// the curve's value in between (a spring may pass beyond 1).
double timingProgress(const Timing& timing, double elapsed);

}  // namespace sorvane::ui

/*
 * Evaluates animation timing curves: cubic Bézier easing solved numerically for the time
 * parameter, a damped spring in closed form with a settle time taken from its decay envelope, and
 * a looping forth-and-back motion. timingProgress dispatches a Timing to these; for a spring the
 * duration is its settle time, so it reports exactly 1 once the spring is within tolerance.
 */
#include "ui/design/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvane::ui {
namespace {
// Distance from the target within which springSettleTime counts a spring as finished.
constexpr double kSettleTolerance = 0.001;

double bezierCoordinate(double a1, double a2, double s) {
    // B(s) for control values 0, a1, a2, 1.
    const double u = 1 - s;
    return 3 * u * u * s * a1 + 3 * u * s * s * a2 + s * s * s;
}

double bezierSlope(double a1, double a2, double s) {
    const double u = 1 - s;
    return 3 * u * u * a1 + 6 * u * s * (a2 - a1) + 3 * s * s * (1 - a2);
}
}  // namespace

// The duration is derived from the spring, so timingProgress stops at the settle time.
Timing Timing::springy(Spring spring) { return {Curve::spring, springSettleTime(spring), spring}; }

double cubicBezier(double x1, double y1, double x2, double y2, double x) {
    x = std::clamp(x, 0.0, 1.0);
    // The ends are returned exactly, since the curve passes through (0,0) and (1,1).
    if (x == 0.0 || x == 1.0) return x;
    // Solve B_x(s) = x: Newton steps from s = x, then bisection if the slope is too flat.
    double s = x;
    for (int i = 0; i < 8; ++i) {
        const double error = bezierCoordinate(x1, x2, s) - x;
        // Both coordinates share the parameter s, so the y of that s is the answer.
        if (std::abs(error) < 1e-7) return bezierCoordinate(y1, y2, s);
        const double slope = bezierSlope(x1, x2, s);
        if (std::abs(slope) < 1e-6) break;
        s -= error / slope;
    }
    // Bisection restarts from s = x and relies on B_x rising from 0 to 1 as s does, which holds
    // when x1 and x2 lie in [0, 1].
    double low = 0, high = 1;
    s = x;
    for (int i = 0; i < 60; ++i) {
        const double value = bezierCoordinate(x1, x2, s);
        if (std::abs(value - x) < 1e-9) break;
        (value < x ? low : high) = s;
        s = (low + high) / 2;
    }
    return bezierCoordinate(y1, y2, s);
}

double easeOut(double x) { return cubicBezier(0.0, 0.0, 0.58, 1.0, x); }

double easeInOut(double x) { return cubicBezier(0.42, 0.0, 0.58, 1.0, x); }

double springProgress(const Spring& spring, double seconds) {
    if (seconds <= 0) return 0;
    // response is the period of the undamped swing, so omega is its angular frequency.
    const double omega = 2 * std::numbers::pi / spring.response;
    const double zeta = spring.dampingFraction;
    if (zeta >= 1) {
        // Critically (or over-) damped: treat as critical, which never overshoots.
        return 1 - (1 + omega * seconds) * std::exp(-omega * seconds);
    }
    // Under-damped: a decaying oscillation; the sine term weighted by decay ÷ omegaD makes the
    // starting speed zero.
    const double decay = zeta * omega;
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-decay * seconds) *
                   (std::cos(omegaD * seconds) + decay / omegaD * std::sin(omegaD * seconds));
}

double springSettleTime(const Spring& spring) {
    const double omega = 2 * std::numbers::pi / spring.response;
    // Clamping below 1 keeps √(1 − ζ²) above zero for a critically or over-damped spring, so the
    // settle time stays finite.
    const double zeta = std::min(spring.dampingFraction, 0.999);
    // |x − 1| ≤ e^(−ζωt) ÷ √(1 − ζ²): the envelope of the swing.
    return std::log(1 / (kSettleTolerance * std::sqrt(1 - zeta * zeta))) / (zeta * omega);
}

double timingProgress(const Timing& timing, double elapsed) {
    if (elapsed <= 0) return 0;
    if (elapsed >= timing.duration) return 1;
    const double x = elapsed / timing.duration;
    switch (timing.curve) {
        case Timing::Curve::linear:
            return x;
        case Timing::Curve::easeOut:
            return easeOut(x);
        case Timing::Curve::easeInOut:
            return easeInOut(x);
        case Timing::Curve::spring:
            return springProgress(timing.spring, elapsed);
    }
    // Reached only if curve holds a value outside the enum.
    return 1;
}

double pingPong(double elapsed, double legSeconds) {
    // Example: with legs of 1 second, 1.25 seconds is in leg 1, an odd leg, so the result is 1 −
    // easeInOut(0.25), on the way back.
    const double legs = elapsed / legSeconds;
    const double leg = std::floor(legs);
    const double p = easeInOut(legs - leg);
    return std::fmod(leg, 2.0) == 0 ? p : 1 - p;
}

}  // namespace sorvane::ui

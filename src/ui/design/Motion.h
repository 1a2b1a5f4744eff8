#pragma once

namespace sorvane::ui {

// A spring animation: the value moves like a damped oscillator of unit mass with stiffness
// (2π ÷ response)² and damping 4π · dampingFraction ÷ response. `response` is the period of the
// undamped swing in seconds; a damping fraction below 1 overshoots once and settles.
struct Spring {
    double response;
    double dampingFraction;
};

// The standard motion of the window.
namespace Motion {
// Short and firm: hover and selection.
inline constexpr Spring snappy{0.28, 0.82};
// Slower and softer: opening groups, banners, state changes of cards.
inline constexpr Spring smooth{0.46, 0.88};
}  // namespace Motion

}  // namespace sorvane::ui

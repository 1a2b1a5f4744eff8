#pragma once

#include <optional>

namespace sorvane::ui {

// The one reduce-motion policy of the window. When on, every component shows its end state at
// once and nothing moves; looping visuals stay still. Components read it when an animation would
// start. Main thread only.
namespace ReduceMotion {
// The override when one is set, else the desktop's setting (off until the window's start hands
// it in, and where the desktop publishes none).
bool enabled();
// The desktop's own animation switch, as the window read it at start.
void setDesktopSetting(bool enabled);
// Forces the policy on or off (tests, the gallery); nullopt returns to the desktop's setting.
void setOverride(std::optional<bool> enabled);
}  // namespace ReduceMotion

}  // namespace sorvane::ui

/*
 * Keeps the reduce-motion policy in two function-local statics: an optional override and the
 * desktop value. enabled() returns the override when set, else the desktop value.
 */
#include "ui/design/ReduceMotion.h"

namespace sorvane::ui {
namespace {
std::optional<bool>& overrideValue() {
    static std::optional<bool> value;
    return value;
}

bool& desktopValue() {
    static bool value = false;
    return value;
}
}  // namespace

namespace ReduceMotion {
bool enabled() { return overrideValue().value_or(desktopValue()); }

void setDesktopSetting(bool enabled) { desktopValue() = enabled; }

void setOverride(std::optional<bool> enabled) { overrideValue() = enabled; }
}  // namespace ReduceMotion

}  // namespace sorvane::ui

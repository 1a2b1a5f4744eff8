/*
 * Converts appearance modes to their raw text and back; parsing tries each mode in turn, so only
 * those three exact strings give a mode.
 */
#include "state/AppearanceMode.h"

namespace sorvane {

std::string_view rawValue(AppearanceMode mode) {
    switch (mode) {
        case AppearanceMode::light:
            return "light";
        case AppearanceMode::dark:
            return "dark";
        case AppearanceMode::system:
            break;
    }
    // Reached for system, and for any value outside the enumeration.
    return "system";
}

std::optional<AppearanceMode> appearanceModeFromRawValue(std::string_view text) {
    for (AppearanceMode mode : allAppearanceModes) {
        if (rawValue(mode) == text) return mode;
    }
    return std::nullopt;
}

}  // namespace sorvane

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sorvane {

// The appearance the user chose: follow the desktop, always light or always dark.
enum class AppearanceMode { system, light, dark };

// Every mode, in this order.
inline constexpr std::array<AppearanceMode, 3> allAppearanceModes = {
    AppearanceMode::system, AppearanceMode::light, AppearanceMode::dark};

// "system", "light", "dark".
std::string_view rawValue(AppearanceMode mode);
// The mode whose raw value is exactly `text`; none for any other text.
std::optional<AppearanceMode> appearanceModeFromRawValue(std::string_view text);

}  // namespace sorvane

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/DesktopSettings.h"

namespace sorvane {

// The X settings a desktop's settings manager publishes to every X client (the freedesktop
// XSETTINGS protocol): the whole table in one property of the manager's window, replaced on every
// change.

struct XSettingColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    uint16_t alpha = 0;
    bool operator==(const XSettingColor&) const = default;
};

using XSettingValue = std::variant<int32_t, std::string, XSettingColor>;

struct XSettingsTable {
    uint32_t serial = 0;
    std::map<std::string, XSettingValue> values;
};

// The table in the property's bytes, in either byte order; none for a malformed table (an unknown
// value type, a field or a count that runs past the end). Reads only inside `bytes`.
std::optional<XSettingsTable> parseXSettings(std::span<const uint8_t> bytes);

// The settings of the table the window uses (theme, font, icon theme, animation switch, pointer
// timings), each where its value has the type and range it needs; one held with another value
// is marked unusable.
DesktopSettings desktopSettingsFrom(const XSettingsTable& table);

}  // namespace sorvane

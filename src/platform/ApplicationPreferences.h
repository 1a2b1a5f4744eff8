#pragma once

#include <optional>
#include <string_view>

#include "platform/PropertyList.h"

namespace sorvane {

// One preference of another application, read from "<home>/Library/Preferences/<identifier>.plist"
// (XML or binary). None when the identifier cannot name a file there (empty, ".", "..", or holding
// "/"), the file is missing or unreadable, or the key is absent.
std::optional<PlistValue> applicationPreference(std::string_view identifier, std::string_view key,
                                                std::string_view home);

}  // namespace sorvane

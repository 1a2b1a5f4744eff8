#pragma once

#include <optional>
#include <string>

#include "platform/Date.h"

namespace sorvane {

// `date` in the current locale's abbreviated date style (month name abbreviated, day, year) with
// its shortened time style (hours and minutes), in the local time zone: "Mar 4, 2024, 9:05 AM" in
// English. None when the locale's formatter is unavailable.
std::optional<std::string> formatAbbreviatedDateTime(Date date);

}  // namespace sorvane

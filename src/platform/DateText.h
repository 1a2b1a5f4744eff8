#pragma once

#include <optional>
#include <string>

#include "platform/Date.h"

namespace sorvane {

// `date` as the current locale writes a day in its abbreviated date style ("Sep 30, 2024" in
// English), in the local time zone, without the time of day. None when the locale's formatter
// is unavailable. Any thread.
std::optional<std::string> formatAbbreviatedDate(Date date);

// `date` as the current locale writes a day in its short, numeric date style ("10/9/25" in
// English), in the local time zone, in the digits the window writes every number in. None when
// the locale's formatter is unavailable. Any thread.
std::optional<std::string> formatShortDate(Date date);

// `date` in the current locale's abbreviated date style (month name abbreviated, day, year) with
// its shortened time style (hours and minutes), in the local time zone: "Mar 4, 2024, 9:05 AM" in
// English. None when the locale's formatter is unavailable. Any thread.
std::optional<std::string> formatAbbreviatedDateTime(Date date);

}  // namespace sorvane

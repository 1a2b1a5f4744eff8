#pragma once

#include <optional>
#include <string>

#include "platform/Date.h"

namespace sorvane {

// How long the unit names of a relative date are: "5 minutes ago" or "5 min. ago".
enum class RelativeDateStyle { full, abbreviated };

// `date` told relative to `now` in the current locale, as the platform's relative date-time
// formatter tells it: in the largest unit of seconds, minutes, hours, days, weeks, months (30
// days) and years (365 days) that the distance reaches, counted in whole units towards zero
// ("in 0 seconds" when the two are equal). None when the locale's formatter is unavailable.
std::optional<std::string> formatRelativeDate(Date date, Date now, RelativeDateStyle style);

}  // namespace sorvane

#pragma once

#include <optional>
#include <string_view>

#include "platform/Date.h"

namespace sorvane {

// A calendar date and wall-clock time as written in text, before a time zone gives it a moment.
struct CivilTime {
    int year = 2000;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Reads `text` laid out exactly as `layout`: each of Y, M, D, h, m, s stands for one ASCII digit
// of year, month, day, hour, minute or second, every other character must appear as is. Fields
// the layout lacks keep their defaults. None when the text does not match or the fields name no
// real date and time (hours 0-23, minutes and seconds 0-59, the day within its month).
std::optional<CivilTime> parseCivilTime(std::string_view text, std::string_view layout);

// The moment of a civil time read at `utcOffset` east of UTC (at most a day either way), or as
// local time in the current time zone (a time that the zone skips is moved forward past the gap).
// None when the moment lies outside the range of Date (about the years 1678 to 2261).
std::optional<Date> dateFromUtc(const CivilTime& time,
                                std::chrono::seconds utcOffset = std::chrono::seconds(0));
std::optional<Date> dateFromLocalTime(const CivilTime& time);
// The moment of a civil time as local time in the current time zone only when that wall-clock
// time exists there: none for a time the zone skips, the earlier moment for one it repeats.
std::optional<Date> dateFromExistingLocalTime(const CivilTime& time);

}  // namespace sorvane

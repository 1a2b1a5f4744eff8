#pragma once

#include <ctime>

#include "platform/Date.h"

namespace sorvane::test {

// A wall-clock time in the process's time zone (tests fix TZ first); the daylight-saving state
// is the zone's own for that date.
inline Date localTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    struct tm tm {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(::mktime(&tm));
}

}  // namespace sorvane::test

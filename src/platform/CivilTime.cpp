#include "platform/CivilTime.h"

#include <cerrno>
#include <ctime>
#include <limits>

namespace sorvane {
namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// None when the year does not fit the C library's field.
std::optional<struct tm> toTm(const CivilTime& time) {
    const long long year = static_cast<long long>(time.year) - 1900;
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max())
        return std::nullopt;
    struct tm tm {};
    tm.tm_year = static_cast<int>(year);
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    tm.tm_isdst = -1;
    return tm;
}

// The moment of whole Unix seconds; none outside the range of Date.
std::optional<Date> dateFromWholeSeconds(long long seconds) {
    return dateFromUnixSeconds(static_cast<double>(seconds));
}

}  // namespace

std::optional<CivilTime> parseCivilTime(std::string_view text, std::string_view layout) {
    if (text.size() != layout.size()) return std::nullopt;
    CivilTime time;
    int* fields[] = {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    constexpr std::string_view kLetters = "YMDhms";
    bool seen[6] = {};
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t field = kLetters.find(layout[i]);
        if (field == std::string_view::npos) {
            if (text[i] != layout[i]) return std::nullopt;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        if (!seen[field]) *fields[field] = 0;
        seen[field] = true;
        *fields[field] = *fields[field] * 10 + (text[i] - '0');
    }
    if (time.month < 1 || time.month > 12 || time.day < 1 ||
        time.day > daysIn(time.year, time.month) || time.hour > 23 || time.minute > 59 ||
        time.second > 59)
        return std::nullopt;
    return time;
}

std::optional<Date> dateFromUtc(const CivilTime& time, std::chrono::seconds utcOffset) {
    std::optional<struct tm> tm = toTm(time);
    if (!tm) return std::nullopt;
    errno = 0;
    const time_t t = ::timegm(&*tm);
    if (t == static_cast<time_t>(-1) && errno != 0) return std::nullopt;
    // A text's offset is at most a day; subtracting it cannot overflow the 64-bit count.
    if (utcOffset > std::chrono::hours(24) || utcOffset < -std::chrono::hours(24))
        return std::nullopt;
    return dateFromWholeSeconds(static_cast<long long>(t) - utcOffset.count());
}

std::optional<Date> dateFromLocalTime(const CivilTime& time) {
    // A wall-clock time that the zone skips (a daylight-saving gap) is moved forward by mktime.
    std::optional<struct tm> tm = toTm(time);
    if (!tm) return std::nullopt;
    errno = 0;
    const time_t t = ::mktime(&*tm);
    if (t == static_cast<time_t>(-1) && errno != 0) return std::nullopt;
    return dateFromWholeSeconds(static_cast<long long>(t));
}

std::optional<Date> dateFromExistingLocalTime(const CivilTime& time) {
    // mktime moves a skipped time past the gap and picks one side of a repeated hour by the
    // daylight-saving hint, so both hints are tried and a moment counts only when it reads back
    // as the same wall-clock time.
    const std::optional<struct tm> start = toTm(time);
    if (!start) return std::nullopt;
    std::optional<time_t> earliest;
    for (int isDst : {0, 1}) {
        struct tm tm = *start;
        tm.tm_isdst = isDst;
        const time_t t = ::mktime(&tm);
        struct tm back {};
        if (t == static_cast<time_t>(-1) || ::localtime_r(&t, &back) == nullptr) continue;
        if (back.tm_year != start->tm_year || back.tm_mon + 1 != time.month ||
            back.tm_mday != time.day || back.tm_hour != time.hour || back.tm_min != time.minute ||
            back.tm_sec != time.second)
            continue;
        if (!earliest || t < *earliest) earliest = t;
    }
    if (!earliest) return std::nullopt;
    return dateFromWholeSeconds(static_cast<long long>(*earliest));
}

}  // namespace sorvane

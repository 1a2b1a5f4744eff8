/*
 * Converts between Date (a system_clock time point) and counts of seconds (Unix, reference-date
 * and file times), and does local calendar arithmetic. Conversions from doubles pass fitsNanos
 * before a 64-bit nanosecond count is formed, so non-finite or out-of-range input gives none.
 * Calendar arithmetic splits a Date into a local struct tm plus sub-second nanoseconds (toLocal),
 * edits the fields, then rebuilds it with mktime (fromLocal). ManualClock keeps wall and monotonic
 * time as atomic nanosecond counters that only its own calls move.
 */
#include "platform/Date.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace sorvane {
namespace {

using Nanos = std::chrono::nanoseconds;

// 9.2e9 seconds is 9.2e18 nanoseconds, just under the signed 64-bit limit of about 9.22e18, so
// `seconds * 1e9` in dateFromUnixSeconds stays in range.
bool fitsNanos(double seconds) {
    // Keep well inside the 64-bit nanosecond range (about ±292 years around 1970).
    return std::isfinite(seconds) && std::fabs(seconds) < 9.2e9;
}

// `month` counts from 0 as in struct tm; February (1) takes the Gregorian leap rule: 2024 and 2000
// have 29 days, 1900 has 28.
int daysInMonth(long long year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 1) {
        bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return kDays[month];
}

std::optional<Date> fromLocal(struct tm& tm, Nanos subsecond) {
    // Lets mktime decide whether daylight saving applies at the new wall-clock time, so a date
    // moved from winter into summer keeps its clock time.
    tm.tm_isdst = -1;
    errno = 0;
    time_t t = ::mktime(&tm);
    // mktime also returns -1 for the valid moment one second before 1970; errno, cleared just
    // above, tells failure apart.
    if (t == static_cast<time_t>(-1) && errno != 0) return std::nullopt;
    auto result = dateFromUnixSeconds(static_cast<double>(t));
    if (!result) return std::nullopt;
    return *result + std::chrono::duration_cast<Date::duration>(subsecond);
}

bool toLocal(Date date, struct tm& tm, Nanos& subsecond) {
    // Split in integer counts: converting the floored seconds back to nanoseconds would overflow
    // within a second of the lowest representable time.
    const long long nanos = std::chrono::duration_cast<Nanos>(date.time_since_epoch()).count();
    constexpr long long kNanosPerSecond = 1000000000;
    long long secs = nanos / kNanosPerSecond;
    long long rest = nanos % kNanosPerSecond;
    // Floors toward negative infinity: -1.5 s is -1500000000 ns, giving secs -1 and rest
    // -500000000, corrected to secs -2 and rest 500000000, so rest stays in [0, 1e9).
    if (rest < 0) {
        secs -= 1;
        rest += kNanosPerSecond;
    }
    subsecond = Nanos(rest);
    time_t t = static_cast<time_t>(secs);
    return ::localtime_r(&t, &tm) != nullptr;
}

}  // namespace

std::optional<Date> dateFromFileTime(const struct timespec& time) {
    if (time.tv_nsec < 0 || time.tv_nsec >= 1'000'000'000 ||
        !fitsNanos(static_cast<double>(time.tv_sec))) {
        return std::nullopt;
    }
    return Date(std::chrono::duration_cast<Date::duration>(std::chrono::seconds(time.tv_sec) +
                                                           Nanos(time.tv_nsec)));
}

double secondsSinceReferenceDate(Date date) {
    return unixSeconds(date) - kReferenceDateUnixSeconds;
}

std::optional<Date> dateFromReferenceSeconds(double seconds) {
    if (!std::isfinite(seconds)) return std::nullopt;
    return dateFromUnixSeconds(seconds + kReferenceDateUnixSeconds);
}

double unixSeconds(Date date) {
    return std::chrono::duration<double>(date.time_since_epoch()).count();
}

std::optional<Date> dateFromUnixSeconds(double seconds) {
    if (!fitsNanos(seconds)) return std::nullopt;
    // Rounds to the nearest nanosecond rather than truncating, so 0.1 s becomes exactly 100000000
    // ns.
    auto nanos = Nanos(static_cast<long long>(std::llround(seconds * 1e9)));
    return Date(std::chrono::duration_cast<Date::duration>(nanos));
}

std::optional<Date> addingMonths(Date date, long long months) {
    struct tm tm {};
    Nanos subsecond{};
    if (!toLocal(date, tm, subsecond)) return std::nullopt;
    // Work in a wide integer so no month count can overflow.
    long long totalMonths = static_cast<long long>(tm.tm_year) * 12 + tm.tm_mon;
    // Keeps the sum far from the long long limits before adding.
    if (months > 0 && totalMonths > std::numeric_limits<long long>::max() / 2 - months)
        return std::nullopt;
    if (months < 0 && totalMonths < std::numeric_limits<long long>::min() / 2 - months)
        return std::nullopt;
    totalMonths += months;
    // Floor division for negative totals: -1 gives year -1 (1899, as tm_year counts from 1900) and
    // month 11, December.
    long long year = totalMonths >= 0 ? totalMonths / 12 : -((-totalMonths + 11) / 12);
    int month = static_cast<int>(totalMonths - year * 12);
    if (year > std::numeric_limits<int>::max() || year < std::numeric_limits<int>::min())
        return std::nullopt;
    int maxDay = daysInMonth(year + 1900, month);
    tm.tm_year = static_cast<int>(year);
    tm.tm_mon = month;
    // Clamped before mktime, which would otherwise carry 31 February into March; 31 January 2023
    // plus one month becomes 28 February.
    if (tm.tm_mday > maxDay) tm.tm_mday = maxDay;
    return fromLocal(tm, subsecond);
}

std::optional<Date> addingDays(Date date, long long days) {
    struct tm tm {};
    Nanos subsecond{};
    if (!toLocal(date, tm, subsecond)) return std::nullopt;
    // ±4000000 days also keeps tm_mday + days within an int.
    if (days > 4000000 || days < -4000000) return std::nullopt;  // beyond any representable date
    long long mday = tm.tm_mday + days;
    // An out-of-range day is left for mktime to normalize: day 36 of a 30-day month becomes day 6
    // of the next month.
    tm.tm_mday = static_cast<int>(mday);
    return fromLocal(tm, subsecond);
}

namespace {
class SystemClock final : public Clock {
public:
    Date now() const override { return std::chrono::system_clock::now(); }
    std::chrono::steady_clock::time_point monotonicNow() const override {
        return std::chrono::steady_clock::now();
    }
};
}  // namespace

Clock& systemClock() {
    // Constructed on the first call; every later call returns the same object.
    static SystemClock clock;
    return clock;
}

// The monotonic counter starts at zero whatever `start` is.
ManualClock::ManualClock(Date start)
    : wallNanos_(std::chrono::duration_cast<Nanos>(start.time_since_epoch()).count()) {}

Date ManualClock::now() const {
    return Date(std::chrono::duration_cast<Date::duration>(Nanos(wallNanos_.load())));
}

std::chrono::steady_clock::time_point ManualClock::monotonicNow() const {
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            Nanos(monotonicNanos_.load())));
}

// Moves wall and monotonic time together; set() moves only wall time, so intervals measured with
// monotonicNow are unaffected by it.
void ManualClock::advance(std::chrono::nanoseconds step) {
    wallNanos_ += step.count();
    monotonicNanos_ += step.count();
}

void ManualClock::set(Date date) {
    wallNanos_ = std::chrono::duration_cast<Nanos>(date.time_since_epoch()).count();
}

}  // namespace sorvane

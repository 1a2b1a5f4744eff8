#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include <time.h>

namespace sorvane {

// A moment in time. Stored values use seconds since 2001-01-01T00:00:00Z (the reference date).
using Date = std::chrono::system_clock::time_point;

inline constexpr double kReferenceDateUnixSeconds = 978307200.0;

double secondsSinceReferenceDate(Date date);
// None for NaN, infinities and moments outside the representable range.
std::optional<Date> dateFromReferenceSeconds(double seconds);
double unixSeconds(Date date);
std::optional<Date> dateFromUnixSeconds(double seconds);
// A file time (seconds and nanoseconds since 1970) as a Date, exactly; none when it lies outside
// the Date range (about ±292 years around 1970) or the nanoseconds are not 0-999999999.
std::optional<Date> dateFromFileTime(const struct timespec& time);

// Local-time calendar arithmetic. Adding months keeps the wall-clock time and clamps the day of the
// month to the target month's length (31 August minus six months is the last day of February);
// adding days keeps the wall-clock time across daylight-saving changes. None when the result cannot
// be formed (overflow of the year or of the time range).
std::optional<Date> addingMonths(Date date, long long months);
std::optional<Date> addingDays(Date date, long long days);

// The injectable source of time. Engines take a Clock so tests never sleep.
// Thread safety: implementations are safe to call from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date now() const = 0;
    // Monotonic time for intervals and throttling.
    virtual std::chrono::steady_clock::time_point monotonicNow() const = 0;
};

// The real clock (one instance per process).
Clock& systemClock();

// A clock that moves only when told; for tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Date start = Date{});
    Date now() const override;
    std::chrono::steady_clock::time_point monotonicNow() const override;
    void advance(std::chrono::nanoseconds step);
    void set(Date date);

private:
    mutable std::atomic<long long> wallNanos_;
    std::atomic<long long> monotonicNanos_{0};
};

}  // namespace sorvane

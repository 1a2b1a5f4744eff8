/*
 * Tests converting a Date to and from reference-date seconds, Unix seconds and file times. It also
 * tests calendar steps by months and days in the Europe/Berlin zone, and a clock that only moves
 * when told. Conversions that fall outside Date's range, or that get NaN, infinity or out-of-range
 * nanoseconds, give no date. Month steps clamp the day to the target month, and day steps keep the
 * wall-clock time across a daylight-saving change.
 */
#include "platform/Date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "support/LocalTime.h"

namespace sorvane {
namespace {

// Sets TZ for one scope and calls tzset so the C library's local-time functions pick it up. The
// destructor restores the old value, or unsets TZ if there was none, and calls tzset again.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        // had_ records whether TZ was set at all, so the destructor can remove it instead of
        // leaving a value behind.
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(DateTest, ReferenceSecondsRoundTrip) {
    // Reference second 0 is 978307200 Unix seconds.
    EXPECT_DOUBLE_EQ(unixSeconds(*dateFromReferenceSeconds(0)), 978307200.0);
    EXPECT_DOUBLE_EQ(secondsSinceReferenceDate(*dateFromReferenceSeconds(12.5)), 12.5);
    EXPECT_FALSE(dateFromReferenceSeconds(std::nan("")));
    EXPECT_FALSE(dateFromReferenceSeconds(std::numeric_limits<double>::infinity()));
    // 1e300 is finite but far outside the range a Date can hold.
    EXPECT_FALSE(dateFromReferenceSeconds(1e300));
}

TEST(DateTest, FileTimesConvertExactlyOrNotAtAll) {
    auto date = dateFromFileTime(timespec{1'600'000'000, 123'456'789});
    ASSERT_TRUE(date);
    EXPECT_EQ(date->time_since_epoch(), std::chrono::nanoseconds(1'600'000'000'123'456'789));
    // A time one day before the Unix epoch still converts.
    EXPECT_TRUE(dateFromFileTime(timespec{-86'400, 0}));
    // Beyond the 64-bit nanosecond range (year 2400), and nanoseconds out of their range.
    EXPECT_FALSE(dateFromFileTime(timespec{13'569'465'600, 0}));
    EXPECT_FALSE(dateFromFileTime(timespec{-13'569'465'600, 0}));
    // Nanoseconds must lie in [0, 1e9), so both 1e9 and -1 give no date.
    EXPECT_FALSE(dateFromFileTime(timespec{0, 1'000'000'000}));
    EXPECT_FALSE(dateFromFileTime(timespec{0, -1}));
}

TEST(DateTest, MonthArithmeticClampsDay) {
    ScopedTimeZone tz("Europe/Berlin");
    // Going back six months from 31 August lands on the last day of February: the 29th in 2024 and
    // the 28th in 2023. 31 January plus one month likewise gives 29 February 2024.
    struct Case {
        Date from;
        long long months;
        Date expected;
    } cases[] = {
        {test::localTime(2024, 8, 31), -6, test::localTime(2024, 2, 29)},
        {test::localTime(2023, 8, 31), -6, test::localTime(2023, 2, 28)},
        {test::localTime(2024, 3, 31), -1, test::localTime(2024, 2, 29)},
        {test::localTime(2024, 1, 15), -13, test::localTime(2022, 12, 15)},
        {test::localTime(2024, 1, 31), 1, test::localTime(2024, 2, 29)},
    };
    for (const auto& c : cases) EXPECT_EQ(addingMonths(c.from, c.months), c.expected);
    // The smallest long long and 1.2 billion months both leave the calendar's range.
    EXPECT_FALSE(addingMonths(test::localTime(2024, 1, 1), std::numeric_limits<long long>::min()));
    EXPECT_FALSE(addingMonths(test::localTime(2024, 1, 1), 12LL * 100000000));
}

TEST(DateTest, DayArithmeticKeepsWallClockAcrossDaylightSaving) {
    ScopedTimeZone tz("Europe/Berlin");
    // 30 days before 15 April 09:30 crosses the change of 31 March.
    EXPECT_EQ(addingDays(test::localTime(2024, 4, 15, 9, 30), -30),
              test::localTime(2024, 3, 16, 9, 30));
    // A step of the largest long long in days gives no date rather than wrapping.
    EXPECT_FALSE(addingDays(test::localTime(2024, 4, 15), std::numeric_limits<long long>::max()));
}

TEST(DateTest, CalendarArithmeticAtTheEndsOfTheRangeGivesNoDate) {
    ScopedTimeZone tz("Europe/Berlin");
    using std::chrono::milliseconds;
    using std::chrono::nanoseconds;
    // Each Date here lies within a second of an end of the range. Steps of 30 days or 6 months are
    // expected to fail in both directions, even toward the middle of the range.
    const Date extremes[] = {Date::min(), Date::min() + nanoseconds(1),
                             Date::min() + milliseconds(999), Date::max() - nanoseconds(1),
                             Date::max()};
    for (Date date : extremes) {
        for (long long step : {-30LL, 30LL}) {
            EXPECT_FALSE(addingDays(date, step)) << date.time_since_epoch().count();
            EXPECT_FALSE(addingMonths(date, step / 5)) << date.time_since_epoch().count();
        }
    }
}

TEST(DateTest, ManualClockMovesOnlyWhenTold) {
    // The clock starts at reference second 100, and its monotonic time stays put until advance is
    // called.
    ManualClock clock(*dateFromReferenceSeconds(100));
    auto start = clock.monotonicNow();
    EXPECT_EQ(clock.monotonicNow(), start);
    clock.advance(std::chrono::milliseconds(150));
    EXPECT_EQ(clock.monotonicNow() - start, std::chrono::milliseconds(150));
    // The wall-clock time moves by the same 150 ms, giving 100.15.
    EXPECT_NEAR(secondsSinceReferenceDate(clock.now()), 100.15, 1e-6);
}

}  // namespace
}  // namespace sorvane

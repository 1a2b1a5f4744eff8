/*
 * Checks the CivilTime conversions. parseCivilTime reads text that matches a layout of field
 * letters and separators and rejects impossible calendar or clock values. dateFromUtc and
 * dateFromLocalTime turn a civil time into a Date, or give nothing when it falls outside Date's
 * range. dateFromExistingLocalTime refuses wall-clock times that a time zone skips.
 */
#include "platform/CivilTime.h"

#include <gtest/gtest.h>

#include "core/ScopedEnvironment.h"

namespace sorvane {
namespace {

// Each field must fill exactly as many digits as its letters, so a short or long seconds field, a
// sign in the year or a different separator is refused; a leap day is checked against its year.
TEST(CivilTimeTest, ReadsTextLaidOutAsTheLayout) {
    const struct {
        const char* text;
        const char* layout;
        std::optional<CivilTime> expected;
    } cases[] = {
        {"2024-01-15-123456", "YYYY-MM-DD-hhmmss", CivilTime{2024, 1, 15, 12, 34, 56}},
        {"2024-02-29-000000", "YYYY-MM-DD-hhmmss", CivilTime{2024, 2, 29, 0, 0, 0}},
        {"23:59", "hh:mm", CivilTime{2000, 1, 1, 23, 59, 0}},  // other fields keep defaults
        {"2023-02-29-000000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-04-31-000000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-00-10-000000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-240000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-126000", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-123460", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-12345", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-1234567", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024/01/15-123456", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"2024-01-15-12345a", "YYYY-MM-DD-hhmmss", std::nullopt},
        {"+024-01-15-123456", "YYYY-MM-DD-hhmmss", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseCivilTime(c.text, c.layout), c.expected) << c.text;
}

TEST(CivilTimeTest, UtcMoment) {
    // The offset is subtracted: 12:20:30 at +2 hours is 10:20:30 UTC, the same moment as the first
    // call.
    EXPECT_EQ(dateFromUtc({2024, 5, 1, 10, 20, 30}), Date{} + std::chrono::seconds(1714558830));
    EXPECT_EQ(dateFromUtc({2024, 5, 1, 12, 20, 30}, std::chrono::hours(2)),
              Date{} + std::chrono::seconds(1714558830));
}

TEST(CivilTimeTest, MomentsOutsideTheRangeOfDateAreNoDate) {
    using std::chrono::hours;
    const struct {
        CivilTime time;
        bool representable;
    } cases[] = {
        {{2300, 1, 1, 0, 0, 0}, false},        {{1012, 2, 29, 23, 59, 59}, false},
        {{2300, 1, 15, 12, 34, 56}, false},    {{1677, 1, 1, 0, 0, 0}, false},
        {{2261, 1, 1, 0, 0, 0}, true},         {{1679, 1, 1, 0, 0, 0}, true},
        {{-2147483647, 1, 1, 0, 0, 0}, false}, {{2147483647, 12, 31, 23, 59, 59}, false},
    };
    // Each case must give the same answer with a -23 hour offset and in local time. The cases
    // bracket the range: years 1679 and 2261 fit, while 1677, 2300 and the int extremes do not.
    for (const auto& c : cases) {
        EXPECT_EQ(dateFromUtc(c.time).has_value(), c.representable) << c.time.year;
        EXPECT_EQ(dateFromUtc(c.time, -hours(23)).has_value(), c.representable) << c.time.year;
        EXPECT_EQ(dateFromLocalTime(c.time).has_value(), c.representable) << c.time.year;
    }
}

// Only wall-clock times that exist in the zone have a moment; a repeated one is its first
// occurrence. (A lenient conversion would move the skipped 02:30 to 03:30.)
TEST(CivilTimeTest, ExistingLocalTimeInANewYorkYear) {
    // TZ is set for the test's scope, so local conversions follow that zone's daylight-saving
    // rules whatever the machine's own zone is.
    test::ScopedEnvironment tz("TZ", "America/New_York");
    const struct {
        CivilTime time;
        std::optional<long long> unixSeconds;
    } cases[] = {
        {{2024, 1, 15, 12, 34, 56}, 1705340096},  // EST
        {{2024, 7, 1, 9, 0, 0}, 1719838800},      // EDT
        {{2024, 3, 10, 2, 30, 0}, std::nullopt},  // skipped
        {{2024, 3, 10, 3, 0, 0}, 1710054000},     // first minute after the gap
        {{2024, 11, 3, 1, 30, 0}, 1730611800},    // repeated: the EDT one
    };
    for (const auto& c : cases) {
        std::optional<Date> expected;
        if (c.unixSeconds) expected = Date{} + std::chrono::seconds(*c.unixSeconds);
        EXPECT_EQ(dateFromExistingLocalTime(c.time), expected) << c.time.month << "/" << c.time.day;
    }
}

}  // namespace
}  // namespace sorvane

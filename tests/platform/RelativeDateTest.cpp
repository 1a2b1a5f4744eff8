#include "platform/RelativeDate.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

TEST(RelativeDateTest, TheLargestUnitReachedCountedInWholeUnitsTowardsZero) {
    test::ScopedIcuLocale english("en_US");
    const Date now = dateFromUnixSeconds(1'700'000'000).value();
    const struct {
        std::chrono::seconds offset;
        RelativeDateStyle style;
        const char* text;
    } cases[] = {
        {0s, RelativeDateStyle::full, "in 0 seconds"},
        {-1s, RelativeDateStyle::full, "1 second ago"},
        {-59s, RelativeDateStyle::full, "59 seconds ago"},
        {-60s, RelativeDateStyle::full, "1 minute ago"},
        {-119s, RelativeDateStyle::full, "1 minute ago"},
        {-(59min + 59s), RelativeDateStyle::full, "59 minutes ago"},
        {-5min, RelativeDateStyle::abbreviated, "5 min. ago"},
        {-90min, RelativeDateStyle::full, "1 hour ago"},
        {-2h, RelativeDateStyle::full, "2 hours ago"},
        {-2h, RelativeDateStyle::abbreviated, "2 hr. ago"},
        {-(47h + 59min), RelativeDateStyle::full, "1 day ago"},
        {-6 * 24h, RelativeDateStyle::full, "6 days ago"},
        {-7 * 24h, RelativeDateStyle::full, "1 week ago"},
        {-29 * 24h, RelativeDateStyle::full, "4 weeks ago"},
        {-30 * 24h, RelativeDateStyle::full, "1 month ago"},
        {-364 * 24h, RelativeDateStyle::full, "12 months ago"},
        {-365 * 24h, RelativeDateStyle::full, "1 year ago"},
        {-400 * 24h, RelativeDateStyle::full, "1 year ago"},
        {3h, RelativeDateStyle::full, "in 3 hours"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatRelativeDate(now + c.offset, now, c.style), c.text)
            << c.offset.count() << " s";
    }
}

}  // namespace
}  // namespace sorvane

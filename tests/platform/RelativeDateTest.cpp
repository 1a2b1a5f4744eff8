/*
 * Checks formatRelativeDate under the en_US locale against a fixed reference date. The wording
 * names the largest unit reached, counted in whole units and rounded toward zero, in both full and
 * abbreviated styles.
 */
#include "platform/RelativeDate.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

// Worked examples from the table: -90 minutes gives "1 hour ago", -(47h 59min) gives "1 day ago",
// and -29 days gives "4 weeks ago". A zero offset is worded as future, "in 0 seconds".
TEST(RelativeDateTest, LargestReachedUnitInWholeUnitsTowardsZero) {
    test::ScopedIcuLocale english("en_US");
    const Date now = *dateFromReferenceSeconds(7e8);
    const struct {
        std::chrono::seconds offset;
        const char* full;
    } cases[] = {
        {0s, "in 0 seconds"},       {-59s, "59 seconds ago"},
        {-60s, "1 minute ago"},     {-(59min + 59s), "59 minutes ago"},
        {-90min, "1 hour ago"},     {-(47h + 59min), "1 day ago"},
        {-6 * 24h, "6 days ago"},   {-7 * 24h, "1 week ago"},
        {-29 * 24h, "4 weeks ago"}, {-30 * 24h, "1 month ago"},
        {-400 * 24h, "1 year ago"}, {3h, "in 3 hours"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatRelativeDate(now + c.offset, now, RelativeDateStyle::full), c.full)
            << c.offset.count();
    }
    // The abbreviated style shortens the unit name, so five minutes reads "5 min. ago".
    EXPECT_EQ(formatRelativeDate(now - 5min, now, RelativeDateStyle::abbreviated), "5 min. ago");
}

}  // namespace
}  // namespace sorvane

/*
 * Tests the review screen's filtering of cleanable items. The cases cover the labels and raw-value
 * round trip of the size, age and sort enumerations, the cutoff dates the age filters compute, and
 * how CleanupReviewFilter::apply keeps, searches and orders items. They also check that a
 * CleanupReviewIndex built with another index as a base answers exactly as a fresh one. The
 * fixture pins the time zone, the locale variables and ICU's default locale, because cutoffs are
 * local calendar arithmetic and ordering and search follow the locale. The free helpers build
 * largeFiles items and pull names or paths for in-order comparison.
 */
#include "cleanup/CleanupReviewFilter.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <ctime>

#include "core/ScopedEnvironment.h"
#include "support/LocalTime.h"
#include "support/ProcessLocale.h"

namespace sorvane {
namespace {

using test::ScopedEnvironment;

// Every test runs in a known zone and locale: the cutoffs are calendar arithmetic, the order and
// the query follow the locale. ICU reads the locale from the environment once per process, so
// its default is set as well.
class CleanupReviewFilterTest : public ::testing::Test {
protected:
    CleanupReviewFilterTest() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
    }

    ScopedEnvironment tz_{"TZ", "Europe/Berlin"};
    // LC_ALL would override LANG, so it is given nullptr and LANG decides the locale.
    ScopedEnvironment all_{"LC_ALL", nullptr};
    ScopedEnvironment lang_{"LANG", "en_US.UTF-8"};
};

// Items are largeFiles with the flag false; with no modified date given they are undated, which
// matters for the age filters and the oldest order.
CleanableItem item(std::string name, std::string path, int64_t size = 0,
                   std::optional<Date> modified = std::nullopt) {
    return CleanableItem::make(std::move(name), std::move(path), size, CleaningCategory::largeFiles,
                               false, modified);
}

std::vector<std::string> namesOf(const std::vector<CleanableItem>& items) {
    std::vector<std::string> names;
    for (const CleanableItem& i : items) names.push_back(i.name);
    return names;
}

std::vector<std::string> pathsOf(const std::vector<CleanableItem>& items) {
    std::vector<std::string> paths;
    for (const CleanableItem& i : items) paths.push_back(i.path);
    return paths;
}

// Size and age labels come from rawValue, sort labels from id, each in declaration order.
TEST_F(CleanupReviewFilterTest, EnumerationsHaveTheirLabelsInDeclarationOrder) {
    std::vector<std::string> sizes, ages, orders;
    for (auto c : allCleanupSizeFilters()) sizes.push_back(rawValue(c));
    for (auto c : allCleanupAgeFilters()) ages.push_back(rawValue(c));
    for (auto c : allCleanupSortOrders()) orders.push_back(id(c));
    EXPECT_EQ(sizes,
              (std::vector<std::string>{"Any size", "Over 100 MB", "Over 1 GB", "Over 10 GB"}));
    EXPECT_EQ(ages, (std::vector<std::string>{"Any age", "Older than 30 days",
                                              "Older than 6 months", "Older than a year"}));
    EXPECT_EQ(orders, (std::vector<std::string>{"Largest first", "Smallest first", "Oldest first",
                                                "Name"}));
    // Each label maps back to its own value, and lookup is exact: a different letter case, extra
    // blanks, empty text or a prefix all give nothing.
    for (auto c : allCleanupSizeFilters()) EXPECT_EQ(cleanupSizeFilterFromRawValue(rawValue(c)), c);
    for (auto c : allCleanupAgeFilters()) EXPECT_EQ(cleanupAgeFilterFromRawValue(rawValue(c)), c);
    for (auto c : allCleanupSortOrders()) EXPECT_EQ(cleanupSortOrderFromRawValue(rawValue(c)), c);
    for (const char* wrong : {"any size", " Any size", "Any size ", "", "any"})
        EXPECT_FALSE(cleanupSizeFilterFromRawValue(wrong)) << wrong;
    EXPECT_FALSE(cleanupAgeFilterFromRawValue("older than a year"));
    EXPECT_FALSE(cleanupSortOrderFromRawValue("name"));
}

TEST_F(CleanupReviewFilterTest, SizeMinimumIsInclusiveAndDecimal) {
    struct Case {
        CleanupSizeFilter filter;
        int64_t size;
        bool kept;
    } cases[] = {
        {CleanupSizeFilter::any, 0, true},
        {CleanupSizeFilter::any, -5, false},  // nothing smaller than zero passes "at least 0"
        {CleanupSizeFilter::megabytes100, 100'000'000, true},
        {CleanupSizeFilter::megabytes100, 99'999'999, false},
        {CleanupSizeFilter::gigabyte1, 1'000'000'000, true},
        {CleanupSizeFilter::gigabyte1, 999'999'999, false},
        {CleanupSizeFilter::gigabytes10, 10'000'000'000, true},
        {CleanupSizeFilter::gigabytes10, 9'999'999'999, false},
    };
    // Limits are decimal and inclusive: Over 100 MB keeps 100,000,000 bytes and drops 99,999,999.
    for (const Case& c : cases) {
        CleanupReviewFilter filter;
        filter.size = c.filter;
        auto kept = filter.apply({item("a", "/a", c.size)}, test::localTime(2024, 6, 1));
        EXPECT_EQ(kept.size() == 1, c.kept) << rawValue(c.filter) << " " << c.size;
    }
}

TEST_F(CleanupReviewFilterTest, CutoffsAreCalendarArithmetic) {
    struct Case {
        CleanupAgeFilter filter;
        Date now;
        std::optional<Date> expected;
    } cases[] = {
        {CleanupAgeFilter::any, test::localTime(2024, 8, 31), std::nullopt},
        // Six months before 31 August is the last day of February, 29th in a leap year.
        {CleanupAgeFilter::sixMonths, test::localTime(2024, 8, 31, 10, 30),
         test::localTime(2024, 2, 29, 10, 30)},
        {CleanupAgeFilter::sixMonths, test::localTime(2023, 8, 31), test::localTime(2023, 2, 28)},
        {CleanupAgeFilter::year, test::localTime(2024, 2, 29), test::localTime(2023, 2, 28)},
        {CleanupAgeFilter::year, test::localTime(2024, 1, 15, 8), test::localTime(2023, 1, 15, 8)},
        // 30 calendar days, not one month; across the autumn clock change the wall-clock time
        // stays, so the span is 30 days and one hour.
        {CleanupAgeFilter::month, test::localTime(2024, 3, 31), test::localTime(2024, 3, 1)},
        {CleanupAgeFilter::month, test::localTime(2024, 11, 15, 12),
         test::localTime(2024, 10, 16, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.filter));
        // The any filter has no cutoff at all, so it gives nullopt instead of a date.
        EXPECT_EQ(cutoffDate(c.filter, c.now), c.expected);
    }
    auto now = test::localTime(2024, 11, 15, 12);
    // From 16 October 12:00 to 15 November 12:00 in Berlin crosses the end of summer time, so the
    // span is 30 × 24 + 1 = 721 hours.
    EXPECT_EQ(now - *cutoffDate(CleanupAgeFilter::month, now), std::chrono::hours(30 * 24 + 1));
    // A clock at the lowest representable time has no earlier date to cut off at.
    for (Date lowest : {Date::min(), Date::min() + std::chrono::milliseconds(500)}) {
        // Every filter, any included, yields nullopt at these lowest clock values.
        for (CleanupAgeFilter filter : allCleanupAgeFilters())
            EXPECT_FALSE(cutoffDate(filter, lowest)) << rawValue(filter);
    }
}

TEST_F(CleanupReviewFilterTest, AgeNeedsADateStrictlyBeforeTheCutoff) {
    ManualClock clock(test::localTime(2024, 8, 31, 12));
    // Six months before 31 August 12:00 in a leap year is 29 February 12:00, the cutoff computed
    // in the cutoff test above.
    Date cutoff = test::localTime(2024, 2, 29, 12);
    std::vector<CleanableItem> items = {
        item("at cutoff", "/a", 1, cutoff),
        item("just before", "/b", 1, cutoff - std::chrono::seconds(1)),
        item("undated", "/c", 1),
        item("recent", "/d", 1, test::localTime(2024, 8, 1)),
    };
    CleanupReviewFilter filter;
    filter.age = CleanupAgeFilter::sixMonths;
    // Only the item a second before the cutoff is kept. "at cutoff" is not strictly before it,
    // "recent" is newer, and "undated" has no date to compare.
    EXPECT_EQ(namesOf(filter.apply(items, clock)), (std::vector<std::string>{"just before"}));
    for (auto age : {CleanupAgeFilter::month, CleanupAgeFilter::year}) {
        filter.age = age;
        // Whatever the age filter, an item without a date never passes.
        for (const auto& kept : filter.apply(items, clock)) EXPECT_NE(kept.name, "undated");
    }
    filter.age = CleanupAgeFilter::any;
    // The any age filter keeps all four, the undated one included.
    EXPECT_EQ(filter.apply(items, clock).size(), 4u);
}

TEST_F(CleanupReviewFilterTest, QueryIsTrimmedCaseInsensitiveAndSearchesNameThenPath) {
    std::vector<CleanableItem> items = {
        item("Chrome Cache", "/Users/me/Library/Caches/Google", 3),
        item("Archive.zip", "/Users/me/Downloads/ARCHIVE.zip", 2),
        item("data", "/Users/me/Projects/old-Backups/data", 1),
    };
    Date now = test::localTime(2024, 6, 1);
    struct Case {
        const char* query;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {"Chrome Cache", "Archive.zip", "data"}},
        {"   \t\n", {"Chrome Cache", "Archive.zip", "data"}},
        {"  cache  ", {"Chrome Cache"}},
        {"ROME CA", {"Chrome Cache"}},
        {"backups", {"data"}},  // matched by path only
        {"google", {"Chrome Cache"}},
        {"chive.Z", {"Archive.zip"}},
        {"cache google", {}},  // inner blanks are part of the query
        {"missing", {}},
    };
    // Each case uses a fresh filter with only the query set. A name miss still matches through the
    // path, as "backups" does.
    for (const Case& c : cases) {
        CleanupReviewFilter filter;
        filter.query = c.query;
        EXPECT_EQ(namesOf(filter.apply(items, now)), c.expected) << "[" << c.query << "]";
    }
}

TEST_F(CleanupReviewFilterTest, OrdersWithNumericNamesThenPaths) {
    Date d1 = test::localTime(2020, 1, 1), d2 = test::localTime(2021, 1, 1);
    std::vector<CleanableItem> items = {
        item("log10", "/z/log10", 5, d2), item("log2", "/y/log2", 5),
        item("Log2", "/x/Log2", 9, d1),   item("log2", "/a/log2", 5),
        item("big", "/big", 50, d2),      item("alpha", "/alpha", 1),
    };
    Date now = test::localTime(2024, 6, 1);
    struct Case {
        CleanupSortOrder order;
        std::vector<std::string> paths;
    } cases[] = {
        {CleanupSortOrder::largest,
         {"/big", "/x/Log2", "/a/log2", "/y/log2", "/z/log10", "/alpha"}},
        {CleanupSortOrder::smallest,
         {"/alpha", "/a/log2", "/y/log2", "/z/log10", "/x/Log2", "/big"}},
        // Dated items first, oldest first; equal dates by name; undated by name, then path.
        {CleanupSortOrder::oldest, {"/x/Log2", "/big", "/z/log10", "/alpha", "/a/log2", "/y/log2"}},
        {CleanupSortOrder::name, {"/alpha", "/big", "/a/log2", "/y/log2", "/x/Log2", "/z/log10"}},
    };
    for (const Case& c : cases) {
        CleanupReviewFilter filter;
        filter.order = c.order;
        EXPECT_EQ(pathsOf(filter.apply(items, now)), c.paths) << rawValue(c.order);
        // The one-pair predicate agrees with the sorted list.
        auto sorted = filter.apply(items, now);
        // Every neighbouring pair is strictly ordered in one direction only, so the predicate
        // finds no ties among these items.
        for (size_t i = 0; i + 1 < sorted.size(); ++i) {
            EXPECT_TRUE(sortsBefore(c.order, sorted[i], sorted[i + 1])) << rawValue(c.order) << i;
            EXPECT_FALSE(sortsBefore(c.order, sorted[i + 1], sorted[i])) << rawValue(c.order) << i;
        }
    }
    CleanableItem same = items[1];
    // An item never sorts before itself.
    EXPECT_FALSE(sortsBefore(CleanupSortOrder::name, same, same));
}

TEST_F(CleanupReviewFilterTest, AnIndexTakesOverFromAnotherOnlyWhatStillHolds) {
    Date d1 = test::localTime(2020, 1, 1), d2 = test::localTime(2021, 1, 1);
    const std::vector<CleanableItem> items = {
        item("log10", "/z/log10", 5, d2), item("log2", "/y/log2", 5),
        item("Log2", "/x/Log2", 9, d1),   item("log2", "/a/log2", 5),
        item("big", "/big", 50, d2),      item("alpha", "/alpha", 1),
    };
    const Date now = test::localTime(2024, 6, 1);
    CleanupReviewIndex first(items);
    // Applies each order once to the first index before it is handed on to the next ones.
    for (CleanupSortOrder order : allCleanupSortOrders()) first.apply({"", {}, {}, order}, now);

    // "big" leaves; "alpha" keeps its id but grows; the rest stay as they were.
    std::vector<CleanableItem> stayed = items;
    // Removing index 4 drops "big", and "alpha", now last, grows from 1 to 90.
    stayed.erase(stayed.begin() + 4);
    stayed.back().size = 90;
    std::vector<CleanableItem> reordered(items.rbegin(), items.rend());
    for (const auto& next : {stayed, reordered}) {
        const CleanupReviewIndex fresh(next);
        // An index built on top of first must answer every order and query exactly as one built
        // from scratch on the same items.
        const CleanupReviewIndex following(next, first);
        for (CleanupSortOrder order : allCleanupSortOrders()) {
            for (const char* query : {"", "LOG"}) {
                const CleanupReviewFilter filter{query, {}, {}, order};
                EXPECT_EQ(following.apply(filter, now), fresh.apply(filter, now))
                    << rawValue(order) << " [" << query << "]";
            }
        }
        // The index works on the caller's vector itself, so that vector must outlive it.
        EXPECT_EQ(following.items().data(), next.data());
    }
    CleanupReviewFilter largest;
    // At 90 bytes, alpha now leads the largest-first order.
    EXPECT_EQ(pathsOf(largest.apply(stayed, now)),
              (std::vector<std::string>{"/alpha", "/x/Log2", "/a/log2", "/y/log2", "/z/log10"}));
}

TEST_F(CleanupReviewFilterTest, AQueryFindsLettersNotBytesInTextsBeyondAscii) {
    const std::vector<CleanableItem> items = {
        item("CAFE.txt", "/data/CAFE.txt"), item("Caf\xc3\xa9 menu", "/data/menu"),  // é composed
        item("cafe\xcc\x81 list", "/data/list"),    // e and a combining acute accent
        item("notes", "/data/Na\xc3\xafve/notes"),  // ï only in the path
    };
    const Date now = test::localTime(2024, 6, 1);
    const struct {
        const char* query;
        std::vector<std::string> paths;
    } cases[] = {
        {"caf", {"/data/CAFE.txt", "/data/menu", "/data/list"}},
        // An accented letter is not its base letter, however it is written.
        {"cafe", {"/data/CAFE.txt"}},
        {"CAF\xc3\x89", {"/data/menu", "/data/list"}},
        {"NA\xc3\x8f", {"/data/Na\xc3\xafve/notes"}},
        {"data/n", {"/data/Na\xc3\xafve/notes"}},
        {"E.TXT", {"/data/CAFE.txt"}},
    };
    const CleanupReviewIndex index(items);
    for (const auto& c : cases) {
        std::vector<std::string> found;
        // The index returns positions into items; the paths are sorted on both sides, so only the
        // set of matches is compared.
        for (uint32_t position : index.apply({c.query, {}, {}, CleanupSortOrder::largest}, now)) {
            found.push_back(items[position].path);
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = c.paths;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << "[" << c.query << "]";
    }
}

// In the process's own locale, as the review screen runs (also under LANG=C.UTF-8, en_US.UTF-8
// and sv_SE.UTF-8, see tests/cleanup/CMakeLists.txt): names order without regard to letter case
// everywhere, Ä where the language puts it.
TEST(ProcessLocaleOrder, ReviewFilterNamesIgnoreLetterCaseInEveryLocale) {
    SKIP_UNLESS_PROCESS_LOCALE_IS_KNOWN();
    std::vector<CleanableItem> items;
    for (const char* name : {"apple", "Zebra", "banana", "\xe6\x97\xa5\xe6\x9c\xac", "Cache",
                             "\xc3\x84pple", "cache2"}) {
        items.push_back(item(name, std::string("/") + name));
    }
    CleanupReviewFilter filter;
    filter.order = CleanupSortOrder::name;
    // Swedish puts the Ä name after Zebra, while the other locales put it next to apple. In both,
    // Cache and cache2 sit together regardless of letter case, and the last name stays last.
    const std::vector<std::string> expected =
        test::processLetterOrder() == test::LetterOrder::swedish
            ? std::vector<std::string>{"apple",
                                       "banana",
                                       "Cache",
                                       "cache2",
                                       "Zebra",
                                       "\xc3\x84pple",
                                       "\xe6\x97\xa5\xe6\x9c\xac"}
            : std::vector<std::string>{"apple",
                                       "\xc3\x84pple",
                                       "banana",
                                       "Cache",
                                       "cache2",
                                       "Zebra",
                                       "\xe6\x97\xa5\xe6\x9c\xac"};
    // The age filter is any, so the date passed is never used.
    EXPECT_EQ(namesOf(filter.apply(items, Date())), expected)
        << "LANG=" << (std::getenv("LANG") ? std::getenv("LANG") : "(unset)");
}

TEST_F(CleanupReviewFilterTest, EmptyInputGivesEmptyOutputForEveryChoice) {
    // All 4 × 4 × 4 = 64 combinations, each with a non-empty query, give an empty result on empty
    // input.
    for (auto size : allCleanupSizeFilters())
        for (auto age : allCleanupAgeFilters())
            for (auto order : allCleanupSortOrders()) {
                CleanupReviewFilter filter{"x", size, age, order};
                EXPECT_TRUE(filter.apply({}, test::localTime(2024, 6, 1)).empty());
            }
}

}  // namespace
}  // namespace sorvane

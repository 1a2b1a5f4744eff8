/*
 * Tests the dashboard's pure presentation functions, which turn scan state, disk figures, category
 * results and scan paths into the texts, symbols, tints, sizes and ordering the dashboard shows.
 * Each function takes plain values and returns a presentation struct or text, so the tests call
 * them directly with table-driven cases, with no view model or event loop. Size texts use decimal
 * units, as kGB shows, and the date test pins the locale to English.
 */
#include "viewmodel/dashboard/DashboardPresenter.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/RelativeDate.h"
#include "support/ProcessLocale.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using test::scannedItem;
// A decimal gigabyte, matching the size texts: 2 * kGB plus kGB / 2 is shown as 2.5 GB.
constexpr int64_t kGB = 1'000'000'000;

// Expected texts contain non-ASCII characters such as the ellipsis, so they are decoded as UTF-8.
QString q(const char* text) { return QString::fromUtf8(text); }

TEST(DashboardPresenterTest, SubtitleAndChipFollowTheScanStateAndOneFlag) {
    // The chip depends on the scan state and at most one flag: scanning and cleaning ignore the
    // flags, idle reads access, completed reads cancelled and cleaned reads failures.
    const struct {
        ScanState state;
        bool cancelled, access, failures;
        const char* subtitle;
        const char* chip;
        const char* symbol;
        const char* tint;
    } cases[] = {
        {ScanStateScanning{0.3, "User Cache"}, false, true, false,
         "Checking your Mac. Nothing is removed during a scan.", "Scanning", "magnifyingglass",
         "accent"},
        {ScanStateCleaning{0.5}, false, true, false, "Removing the items you selected.", "Cleaning",
         "trash.fill", "orange"},
        {ScanStateIdle{}, false, true, false,
         "A clear view of reclaimable storage and the tools that manage it.", "Ready",
         "checkmark.circle.fill", "green"},
        {ScanStateIdle{}, true, false, false,
         "A clear view of reclaimable storage and the tools that manage it.", "Limited access",
         "lock.fill", "orange"},
        {ScanStateCompleted{}, true, true, false,
         "The scan stopped. Available results are ready to review.", "Stopped", "stop.circle.fill",
         "orange"},
        {ScanStateCompleted{}, false, false, true,
         "Review the results and choose exactly what to remove.", "Review ready", "checklist",
         "accent"},
        {ScanStateCleaned{}, false, true, true,
         "Cleanup finished and disk information is refreshing.", "Needs attention",
         "exclamationmark.circle.fill", "orange"},
        {ScanStateCleaned{}, true, false, false,
         "Cleanup finished and disk information is refreshing.", "Complete",
         "checkmark.circle.fill", "green"},
    };
    for (const auto& c : cases) {
        const HeaderPresentation header =
            presentHeader({c.state, c.cancelled, c.access, c.failures});
        EXPECT_EQ(header.subtitle, q(c.subtitle)) << c.chip;
        EXPECT_EQ(header.chip, (StatusChipPresentation{q(c.chip), c.symbol, c.tint})) << c.chip;
    }
}

TEST(DashboardPresenterTest, LastActivityPrefersTheCleanupOverTheScan) {
    test::ScopedIcuLocale english("en_US");
    // A fixed instant 7e8 seconds past the reference date keeps the relative texts independent of
    // the real clock.
    const Date now = *dateFromReferenceSeconds(7e8);
    EXPECT_EQ(lastActivityText(std::nullopt, std::nullopt, now), q("No scan run yet"));
    EXPECT_EQ(lastActivityText(std::nullopt, now - 2h, now), q("Last activity: 2 hours ago"));
    // With both dates set, the first (cleanup) date wins, giving 5 minutes ago rather than 2
    // hours.
    EXPECT_EQ(lastActivityText(now - 5min, now - 2h, now), q("Last activity: 5 minutes ago"));
}

TEST(DashboardPresenterTest, ConfirmationDescribesTheCapturedItems) {
    const std::vector<CleanableItem> one = {scannedItem("/c/a", 1024)};
    // 1024 bytes shows as 1 KB under the decimal units.
    EXPECT_EQ(confirmationTitle(one), q("Permanently delete 1 KB?"));
    EXPECT_EQ(confirmationMessage(one),
              q("1 selected items will be permanently deleted. Review the list before "
                "continuing."));
    const std::vector<CleanableItem> two = {scannedItem("/c/a", 2 * kGB),
                                            scannedItem("/c/b", kGB / 2)};
    // 2 GB plus 0.5 GB gives the 2.5 GB in the title; the message counts items, not bytes.
    EXPECT_EQ(confirmationTitle(two), q("Permanently delete 2.5 GB?"));
    EXPECT_TRUE(confirmationMessage(two).startsWith(q("2 selected items")));
}

TEST(DashboardPresenterTest, DiskCardSlicesLegendAndPercent) {
    // All zero before the first refresh: no purgeable slice or row, "0%".
    const DiskCardPresentation empty = presentDiskCard({});
    EXPECT_EQ(empty.available, q("Zero KB available"));
    EXPECT_EQ(empty.usedPercent, q("0%"));
    ASSERT_EQ(empty.segments.size(), 2u);
    EXPECT_EQ(empty.segments[0].id, q("used"));
    EXPECT_EQ(empty.segments[0].value, 0);
    EXPECT_EQ(empty.segments[1].id, q("free"));
    ASSERT_EQ(empty.legend.size(), 2u);
    EXPECT_EQ(empty.legend[0].label, q("Used"));
    EXPECT_EQ(empty.legend[0].display, q("Zero KB"));
    EXPECT_EQ(empty.legend[1].label, q("Available"));

    // The ring's used slice leaves out the purgeable space, the legend's "Used" does not.
    const DiskCardPresentation full = presentDiskCard({.totalSpace = 500 * kGB,
                                                       .freeSpace = 125 * kGB,
                                                       .usedSpace = 375 * kGB,
                                                       .purgeableSpace = 25 * kGB});
    // The percent is (500 - 125) / 500 = 75%, taken from total and free only.
    EXPECT_EQ(full.usedPercent, q("75%"));
    EXPECT_EQ(full.available, q("125 GB available"));
    ASSERT_EQ(full.segments.size(), 3u);
    // The ring's used slice is 375 - 25 = 350 GB, so the 25 GB purgeable slice is not counted
    // twice; the legend keeps the full 375 GB.
    EXPECT_EQ(full.segments[0].value, 350.0 * kGB);
    EXPECT_EQ(full.segments[0].tint, "");
    EXPECT_EQ(full.segments[0].tintOpacity, 0.56);
    EXPECT_EQ(full.segments[1].id, q("purgeable"));
    EXPECT_EQ(full.segments[1].tint, "cyan");
    EXPECT_EQ(full.segments[2].tint, "accent");
    ASSERT_EQ(full.legend.size(), 3u);
    EXPECT_EQ(full.legend[0].display, q("375 GB"));
    EXPECT_EQ(full.legend[1].label, q("Purgeable"));
    EXPECT_EQ(full.legend[1].display, q("25 GB"));

    // Less in use than is purgeable: an empty used slice, the legend still tells the figure.
    const DiskCardPresentation odd = presentDiskCard(
        {.totalSpace = 100, .freeSpace = 50, .usedSpace = 10, .purgeableSpace = 40});
    // 10 used minus 40 purgeable is negative, so the slice is clamped to 0.
    EXPECT_EQ(odd.segments[0].value, 0);
    EXPECT_EQ(odd.legend[0].display, q("10 bytes"));
}

TEST(DashboardPresenterTest, UsedPercentRoundsHalvesAway) {
    // The percent is (total - free) / total, rounded half away from zero: free 255 of 1000 gives
    // 74.5% and so 75, while 256 gives 74.4% and so 74. A zero or negative total gives 0, free
    // above total gives 0, and a negative free gives 120, which is not capped at 100.
    const struct {
        int64_t total, free;
        int percent;
    } cases[] = {
        {500 * kGB, 125 * kGB, 75},
        {1000, 255, 75},
        {1000, 256, 74},
        {0, 10, 0},
        {-5, 0, 0},
        {100, 150, 0},
        {100, -20, 120},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usedPercent({.totalSpace = c.total, .freeSpace = c.free}), c.percent)
            << c.total << " " << c.free;
    }
}

TEST(DashboardPresenterTest, LegendRowsDimWhileAnotherSliceIsHovered) {
    // With no slice hovered every row stays at full opacity; a hovered slice dims only the other
    // rows, to 0.38.
    EXPECT_EQ(legendRowOpacity(std::nullopt, q("used")), 1.0);
    EXPECT_EQ(legendRowOpacity(q("free"), q("free")), 1.0);
    EXPECT_EQ(legendRowOpacity(q("free"), q("used")), 0.38);
}

TEST(DashboardPresenterTest, DiskCardTakesItsShareWithinLimits) {
    // In each case the two widths plus 14 equal the row width, except at 200, where the first
    // width floors at 0; the card's width stays between 286 and 390.
    const struct {
        double width;
        HeroRowWidths widths;
    } cases[] = {
        {1000, {606, 380}},
        {600, {300, 286}},
        {1124, {720, 390}},
        {200, {0, 286}},
    };
    for (const auto& c : cases) EXPECT_EQ(heroRowWidths(c.width), c.widths) << c.width;
}

TEST(DashboardPresenterTest, ToolsOpenTheirDestinationsInGridOrder) {
    const std::vector<ToolCardSpec> tools = dashboardTools();
    const std::vector<std::pair<const char*, AppSection>> expected = {
        {"Space Explorer", AppSection::spaceExplorer()},
        {"Duplicate Finder", AppSection::duplicates()},
        {"Similar Photos", AppSection::similarPhotos()},
        {"Uninstaller", AppSection::apps()},
        {"App Updates", AppSection::appUpdates()},
        {"Protection", AppSection::protection()},
        {"Performance", AppSection::performance()},
    };
    ASSERT_EQ(tools.size(), expected.size());
    for (size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].title, q(expected[i].first));
        // The destination has no printer here, so it is compared with == and the title is streamed
        // instead.
        EXPECT_TRUE(tools[i].destination == expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(tools[3].detail, q("Remove apps and their related files"));
    EXPECT_EQ(scanAreasText(), q("10 areas"));
}

// Results of the given categories with the given totals, in that order.
std::vector<CategoryResult> resultsOf(
    const std::vector<std::pair<CleaningCategory, int64_t>>& totals) {
    // A positive total becomes one item at "/x" of that size; a zero or negative total gives a
    // category result with no items.
    std::vector<CategoryResult> results;
    for (const auto& [category, total] : totals) {
        results.push_back(CategoryResult::make(
            category, total > 0 ? std::vector{scannedItem("/x", total, category)}
                                : std::vector<CleanableItem>{}));
    }
    return results;
}
// The pointers address elements of the given vector, so that vector must outlive the returned
// list.
std::vector<const CategoryResult*> pointers(const std::vector<CategoryResult>& results) {
    std::vector<const CategoryResult*> out;
    for (const CategoryResult& result : results) out.push_back(&result);
    return out;
}
std::vector<CleaningCategory> categories(const std::vector<const CategoryResult*>& results) {
    std::vector<CleaningCategory> out;
    for (const CategoryResult* result : results) out.push_back(result->category);
    return out;
}

TEST(DashboardPresenterTest, ResultsListLargestFirstKeepingCategoryOrderOnTies) {
    using C = CleaningCategory;
    // userCache and mailAttachments tie at 90 and must keep their input order; the three smallest
    // totals are 10, 5 and 1.
    const std::vector<CategoryResult> nine = resultsOf({{C::systemJunk, 10},
                                                        {C::userCache, 90},
                                                        {C::aiApps, 30},
                                                        {C::mailAttachments, 90},
                                                        {C::trashBins, 5},
                                                        {C::largeFiles, 70},
                                                        {C::xcodeJunk, 60},
                                                        {C::brewCache, 1},
                                                        {C::nodeCache, 40}});
    // The live list keeps six categories and drops the three smallest, while the plan list keeps
    // all nine, sorted.
    EXPECT_EQ(categories(liveResults(pointers(nine))),
              (std::vector{C::userCache, C::mailAttachments, C::largeFiles, C::xcodeJunk,
                           C::nodeCache, C::aiApps}));
    EXPECT_EQ(categories(planResults(pointers(nine))),
              (std::vector{C::userCache, C::mailAttachments, C::largeFiles, C::xcodeJunk,
                           C::nodeCache, C::aiApps, C::systemJunk, C::trashBins, C::brewCache}));
    // Already sorted, one, none: unchanged.
    std::vector<const CategoryResult*> sorted = planResults(pointers(nine));
    const std::vector<const CategoryResult*> before = sorted;
    // Sorting an already sorted list, ties included, must leave it unchanged.
    sortCategoriesBySize(sorted);
    EXPECT_EQ(sorted, before);
    std::vector<const CategoryResult*> none;
    sortCategoriesBySize(none);
    EXPECT_TRUE(none.empty());
}

TEST(DashboardPresenterTest, CategoryRowCountsAndChecks) {
    const CategoryResult empty = CategoryResult::make(CleaningCategory::trashBins, {});
    // With zero of zero items selected the row stays unchecked, though the last argument is true.
    const CategoryRowPresentation row = presentCategoryRow(empty, 0, true);
    EXPECT_EQ(row.name, q("Trash Bins"));
    EXPECT_EQ(row.selectedText, q("0 of 0 selected"));
    EXPECT_EQ(row.sizeText, q("Zero KB"));
    EXPECT_EQ(row.symbol, "trash.fill");
    EXPECT_EQ(row.tint, "red");
    EXPECT_FALSE(row.checked);

    const CategoryResult three = CategoryResult::make(
        CleaningCategory::userCache,
        {scannedItem("/a", 500), scannedItem("/b", 500), scannedItem("/c", 2)});
    // Sizes of 500 + 500 + 2 = 1002 bytes show as 1 KB; the selected count of 2 comes from the
    // argument, not from the items.
    EXPECT_EQ(presentCategoryRow(three, 2, true).selectedText, q("2 of 3 selected"));
    EXPECT_EQ(presentCategoryRow(three, 2, true).sizeText, q("1 KB"));
    EXPECT_TRUE(presentCategoryRow(three, 2, true).checked);
}

TEST(DashboardPresenterTest, ScanningCountsEveryStoredItemAndLocksItsCheckBoxes) {
    using C = CleaningCategory;
    const std::vector<CategoryResult> visible = resultsOf({{C::userCache, 90}});
    // This counter treats every item as selected.
    const SelectedCount all = [](const CategoryResult& r) { return int(r.items.size()); };
    // Items of results with nothing to free count too; the text is plain digits.
    const ScanningPresentation scanning =
        presentScanning(0.4, "Mail Files", pointers(visible), 1200, all);
    EXPECT_EQ(scanning.foundSubtitle, q("1200 items"));
    EXPECT_EQ(scanning.category, q("Mail Files"));
    EXPECT_TRUE(scanning.showsFound);
    ASSERT_EQ(scanning.rows.size(), 1u);
    EXPECT_FALSE(scanning.rows[0].checkable);
    // With no progress, no results and no items, the found block is hidden.
    EXPECT_FALSE(presentScanning(0, "System Junk", {}, 0, all).showsFound);
}

TEST(DashboardPresenterTest, ResultsBlockPerOutcome) {
    using C = CleaningCategory;
    const SelectedCount none = [](const CategoryResult&) { return 0; };

    // Everything found was empty: "Scan complete", nothing to clean, no button.
    const ResultsPresentation empty = presentResults({}, false, 0, 0, none);
    EXPECT_EQ(empty.title, q("Scan complete"));
    EXPECT_EQ(empty.summary, q("No reclaimable items were found in the areas checked."));
    EXPECT_EQ(empty.symbol, "checklist");
    EXPECT_EQ(empty.selectedBytes, 0);
    EXPECT_FALSE(empty.cleanLabel);
    EXPECT_FALSE(empty.hasResults);
    EXPECT_EQ(empty.emptyTitle, q("Nothing to clean"));
    EXPECT_EQ(empty.emptyMessage,
              q("Velvoro did not find removable items in the selected scan areas."));

    // Stopping with nothing found changes only the wording of the empty state.
    const ResultsPresentation stoppedEmpty = presentResults({}, true, 0, 0, none);
    EXPECT_EQ(stoppedEmpty.summary, q("No reclaimable items were found before the scan stopped."));
    EXPECT_EQ(stoppedEmpty.emptyTitle, q("No results yet"));

    const std::vector<CategoryResult> found =
        resultsOf({{C::userCache, 2 * kGB}, {C::trashBins, kGB}});
    const ResultsPresentation stopped =
        presentResults(pointers(found), true, 3 * kGB, 3 * kGB, none);
    EXPECT_EQ(stopped.title, q("Scan stopped"));
    EXPECT_EQ(stopped.symbol, "stop.circle");
    EXPECT_EQ(stopped.tint, "orange");
    EXPECT_EQ(stopped.summary, q("3 GB found before the scan stopped. Results may be incomplete."));
    EXPECT_EQ(stopped.listTitle, q("Partial results"));
    EXPECT_EQ(stopped.cleanLabel, q("Clean 3 GB"));

    // Selected bytes of 1 give the singular "1 byte" in the button label, while the summary uses
    // the 3 GB found and the category count.
    const ResultsPresentation complete = presentResults(pointers(found), false, 3 * kGB, 1, none);
    EXPECT_EQ(complete.summary, q("3 GB found across 2 categories."));
    EXPECT_EQ(complete.listTitle, q("Cleanup plan"));
    EXPECT_EQ(complete.cleanLabel, q("Clean 1 byte"));
    ASSERT_EQ(complete.rows.size(), 2u);
    // Rows of finished results are checkable, unlike the rows shown during a scan.
    EXPECT_TRUE(complete.rows[0].checkable);
}

TEST(DashboardPresenterTest, CompletionShowsWhatWasFreedAndWhatFailed) {
    const CompletionPresentation clean = presentCompletion(false, 3 * kGB, std::nullopt);
    EXPECT_EQ(clean.title, q("Cleanup complete"));
    EXPECT_EQ(clean.tint, "green");
    EXPECT_EQ(clean.reclaimedBytes, 3 * kGB);
    EXPECT_FALSE(clean.error);

    // Nothing freed (an item of size 0 was removed): no figure.
    EXPECT_FALSE(presentCompletion(false, 0, std::nullopt).reclaimedBytes);

    // The failure text quotes file names: nothing in them may break the lines.
    const CompletionPresentation failed =
        presentCompletion(true, 0, "Couldn't remove a\nb.cache, c. They may be in use.");
    EXPECT_EQ(failed.title, q("Some items need attention"));
    EXPECT_EQ(failed.tint, "orange");
    // The newline inside the quoted file name is shown escaped as backslash-n, so it cannot split
    // the message.
    EXPECT_EQ(failed.error, q("Couldn't remove a\\nb.cache, c. They may be in use."));
}

TEST(DashboardPresenterTest, TickerShowsThePathEscapedOrWaitsForTheNextArea) {
    // An empty path shows the waiting text rather than a blank line.
    EXPECT_EQ(scanPathText(""), q("Preparing the next area\u2026"));
    EXPECT_EQ(scanPathText("/Users/me/Library/Caches/a\nb"), q("/Users/me/Library/Caches/a\\nb"));
    // A byte that is not valid UTF-8 is shown as a hex escape.
    EXPECT_EQ(scanPathText("/tmp/\xff"), q("/tmp/\\xff"));
}

TEST(DashboardPresenterTest, MiddleTruncationKeepsStartAndEnd) {
    // One unit per UTF-16 code unit.
    const auto measure = [](const QString& text) { return double(text.size()); };
    const QString path = q("/Users/me/Library/Caches/com.example/file.db");
    // The path is 44 units long, so widths of 44 and up show it whole. At 43 the head gets 21
    // units, the ellipsis 1 and the tail 21; at 11 the split is 5, 1 and 5; at 2 the head takes
    // the odd unit; at 1 or 0 only the ellipsis is left.
    const struct {
        double width;
        const char* shown;
    } cases[] = {
        {100, "/Users/me/Library/Caches/com.example/file.db"},
        {44, "/Users/me/Library/Caches/com.example/file.db"},
        {43, "/Users/me/Library/Cac\u2026s/com.example/file.db"},
        {11, "/User\u2026le.db"},
        {2, "/\u2026"},
        {1, "\u2026"},
        {0, "\u2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncatedInMiddle(path, c.width, measure), q(c.shown)) << c.width;
    }
    // A character outside the basic plane is kept or dropped whole.
    const QString emoji = q("ab\U0001F600cd\U0001F600ef");
    // The string is 10 units, each emoji taking 2; at width 6 the head could take 3 units but
    // cannot split the pair, so it keeps "ab"; at 8 the emoji fits, giving 2 + 2 + 1 + 2 = 7
    // units.
    EXPECT_EQ(truncatedInMiddle(emoji, 6, measure), q("ab\u2026ef"));
    EXPECT_EQ(truncatedInMiddle(emoji, 8, measure), q("ab\U0001F600\u2026ef"));
}

}  // namespace
}  // namespace sorvane

/*
 * Tests the pure presenter functions of the category review screen: the removal confirmation text
 * and alert, the filter panel and footer texts derived from a selection summary, the header and
 * content choice derived from a stored result, and the menu entries. Each function takes plain
 * values and returns texts, so the tests compare exact strings over tables of cases.
 */
#include "viewmodel/review/CategoryReviewPresenter.h"

#include <gtest/gtest.h>

#include "support/QtPrinting.h"

namespace sorvane {
namespace {

// Each item is 250,000 bytes, so n items total n × 250 KB, and the names run "item 1", "item 2"
// and so on.
std::vector<CleanableItem> namedItems(int count) {
    std::vector<CleanableItem> items;
    for (int i = 1; i <= count; ++i) {
        items.push_back(CleanableItem::make("item " + std::to_string(i), "/x/" + std::to_string(i),
                                            250'000, CleaningCategory::userCache, true));
    }
    return items;
}

TEST(CategoryReviewPresenterTest, TheConfirmationNamesFiveItemsAndCountsTheRest) {
    // The fixed middle of the message; each case puts the total size before it and the names after
    // it.
    const QString warning = QStringLiteral(
        " selected. This permanently removes the selected files or runs the listed cleanup "
        "actions. It cannot be undone.\n\n");
    // Worked totals: 5 items make 1,250,000 bytes shown as 1.3 MB, 7 make 1,750,000 shown as 1.8
    // MB, 1205 make 301,250,000 shown as 301.3 MB; past five names the rest is counted as "And N
    // more."
    const struct {
        int count;
        QString expected;
    } cases[] = {
        {1, "250 KB" + warning + "item 1"},
        {5, "1.3 MB" + warning + "item 1\nitem 2\nitem 3\nitem 4\nitem 5"},
        {6, "1.5 MB" + warning + "item 1\nitem 2\nitem 3\nitem 4\nitem 5\nAnd 1 more."},
        {7, "1.8 MB" + warning + "item 1\nitem 2\nitem 3\nitem 4\nitem 5\nAnd 2 more."},
        {1205, "301.3 MB" + warning + "item 1\nitem 2\nitem 3\nitem 4\nitem 5\nAnd 1200 more."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(removalConfirmationMessage(namedItems(c.count)).text, c.expected) << c.count;
    }

    std::vector<CleanableItem> forged = namedItems(1);
    // A name holding a newline and a counting line must not pass for the message's own count line.
    forged[0].name = "a\nAnd 99 more.";
    // The newline is shown escaped, so the forged text stays on the name's own line.
    EXPECT_TRUE(
        removalConfirmationMessage(forged).text.endsWith(QStringLiteral("a\\nAnd 99 more.")));

    // The size, each name and the count are its values: the fixed sentence reads in its own
    // direction whatever the size's unit is written in.
    const AlertRequest alert = removalConfirmation(namedItems(7));
    const auto at = [&alert](const char* part) {
        return static_cast<size_t>(alert.message.indexOf(QString::fromUtf8(part)));
    };
    // Each inserted value is an offset and a length in the message: the 6-character size "1.8 MB"
    // at 0, each 6-character name where it occurs, and the 1-character count "2" of "2 more".
    EXPECT_EQ(alert.messageValues, (std::vector<InsertedValue>{{0, 6},
                                                               {at("item 1"), 6},
                                                               {at("item 2"), 6},
                                                               {at("item 3"), 6},
                                                               {at("item 4"), 6},
                                                               {at("item 5"), 6},
                                                               {at("2 more"), 1}}));
    EXPECT_EQ(alert.title, QStringLiteral("Remove selected files?"));
    ASSERT_EQ(alert.buttons.size(), 2u);
    // The confirm button counts every item, not only the five named.
    EXPECT_EQ(alert.buttons[kConfirmRemovalButton].title,
              QStringLiteral("Permanently remove 7 items"));
    EXPECT_EQ(alert.buttons[kConfirmRemovalButton].role, AlertButton::Role::destructive);
    EXPECT_EQ(alert.buttons[1].title, QStringLiteral("Cancel"));
    EXPECT_EQ(alert.buttons[1].role, AlertButton::Role::cancel);
}

TEST(CategoryReviewPresenterTest, CountsSelectionToolsAndFooterFollowTheSelection) {
    // Each selection gives the total, visible and selected counts, the selected bytes and a last
    // count; the expected hidden note equals the selected count minus that last count, for example
    // 6 − 3 = 3 in the first case.
    const struct {
        const char* label;
        ReviewSelection selection;
        bool busy;
        const char* counts;
        const char* selectVisible;
        bool selectVisibleEnabled;
        const char* selected;
        const char* note;
        bool canRemove;
    } cases[] = {
        {"some visible unselected",
         {8, 5, 6, 6'000'000, 3},
         false,
         "5 of 8 items shown",
         "Select visible",
         true,
         "6 selected · 6 MB",
         "Includes 3 selected items hidden by filters.",
         true},
        {"every visible selected",
         {8, 5, 5, 5'000, 5},
         false,
         "5 of 8 items shown",
         "Deselect visible",
         true,
         "5 selected · 5 KB",
         "Selected cleanup items are permanently removed.",
         true},
        {"nothing visible",
         {8, 0, 0, 0, 0},
         false,
         "0 of 8 items shown",
         "Deselect visible",
         false,
         "0 selected · Zero KB",
         "Selected cleanup items are permanently removed.",
         false},
        {"busy",
         {8, 8, 2, 2, 2},
         true,
         "8 of 8 items shown",
         "Select visible",
         false,
         "2 selected · 2 bytes",
         "Selected cleanup items are permanently removed.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // With nothing visible the toggle reads Deselect but is disabled; a busy screen disables
        // both the toggle and removal even with items selected.
        const FilterPanelPresentation panel = presentFilterPanel({}, c.selection, c.busy);
        EXPECT_EQ(panel.counts, QString::fromUtf8(c.counts));
        EXPECT_EQ(panel.selectVisible, QString::fromUtf8(c.selectVisible));
        EXPECT_EQ(panel.selectVisibleEnabled, c.selectVisibleEnabled);
        EXPECT_EQ(panel.noMatches, c.selection.visibleCount == 0);
        const ReviewFooter footer = presentReviewFooter(c.selection, c.busy);
        EXPECT_EQ(footer.selected, QString::fromUtf8(c.selected));
        EXPECT_EQ(footer.note, QString::fromUtf8(c.note));
        // The clear-selection button shows only when something is selected and is enabled only
        // when the screen is not busy.
        EXPECT_EQ(footer.clearSelectionVisible, c.selection.selectedCount > 0);
        EXPECT_EQ(footer.clearSelectionEnabled, !c.busy);
        EXPECT_EQ(footer.reviewRemovalEnabled, c.canRemove);
    }

    // Blanks are a query for the clear button, though they hide nothing.
    CleanupReviewFilter blanks;
    blanks.query = "   ";
    // A query of blanks shows the clear-search button; the default filter does not.
    EXPECT_TRUE(presentFilterPanel(blanks, {}, false).clearSearchVisible);
    EXPECT_FALSE(presentFilterPanel({}, {}, false).clearSearchVisible);
}

TEST(CategoryReviewPresenterTest, HeaderAndContentFollowTheStoredResult) {
    const CategoryResult empty = CategoryResult::make(CleaningCategory::brewCache, {});
    const CategoryResult found = CategoryResult::make(
        CleaningCategory::brewCache,
        {CleanableItem::make("a", "/a", 2'000'000, CleaningCategory::brewCache, true)});

    // Without a stored result, the header shows no found text and offers Scan.
    const ReviewHeader before = presentReviewHeader(CleaningCategory::brewCache, nullptr, false);
    EXPECT_EQ(before.title, QStringLiteral("Brew Cache"));
    EXPECT_EQ(before.found, std::nullopt);
    EXPECT_EQ(before.scanButton, QStringLiteral("Scan"));
    EXPECT_TRUE(before.scanEnabled);
    EXPECT_EQ(before.symbol, categoryIcon(CleaningCategory::brewCache));
    // A stored result, even an empty one, turns the button into Rescan and shows its totals; with
    // true as the third argument the button is disabled.
    const ReviewHeader after = presentReviewHeader(CleaningCategory::brewCache, &empty, true);
    EXPECT_EQ(after.found, QStringLiteral("0 items · Zero KB found"));
    EXPECT_EQ(after.scanButton, QStringLiteral("Rescan"));
    EXPECT_FALSE(after.scanEnabled);
    EXPECT_EQ(presentReviewHeader(CleaningCategory::brewCache, &found, false).found,
              QStringLiteral("1 items · 2 MB found"));

    // A non-empty result gives the list and an empty one the empty state; without a result, false
    // gives the invitation and true gives nothing.
    EXPECT_EQ(reviewContent(&found, true), ReviewContent::list);
    EXPECT_EQ(reviewContent(&empty, false), ReviewContent::emptyResult);
    EXPECT_EQ(reviewContent(nullptr, false), ReviewContent::invitation);
    EXPECT_EQ(reviewContent(nullptr, true), ReviewContent::nothing);

    // true gives the plain empty text; false adds the full disk access hint.
    EXPECT_EQ(noFilesFoundState(true).description,
              QStringLiteral("There are no cleanup items in this category."));
    EXPECT_EQ(noFilesFoundState(false).description,
              QStringLiteral("Some protected locations are unavailable. Full Disk Access allows "
                             "a more complete scan."));
    // Only a scanning state yields progress text, naming the category passed in; a cleaning state
    // yields none.
    EXPECT_EQ(scanProgressText(ScanStateScanning{0.5, "User Cache"}, "User Cache"),
              QStringLiteral("Scanning User Cache…"));
    EXPECT_EQ(scanProgressText(ScanStateCleaning{0.5}, "User Cache"), std::nullopt);
}

TEST(CategoryReviewPresenterTest, TheMenusOfferEveryCaseVerbatimInOrder) {
    // The menus list every case in declaration order with their exact labels.
    EXPECT_EQ(sizeMenuEntries(),
              QStringList({"Any size", "Over 100 MB", "Over 1 GB", "Over 10 GB"}));
    EXPECT_EQ(ageMenuEntries(), QStringList({"Any age", "Older than 30 days", "Older than 6 months",
                                             "Older than a year"}));
    EXPECT_EQ(orderMenuEntries(),
              QStringList({"Largest first", "Smallest first", "Oldest first", "Name"}));
}

}  // namespace
}  // namespace sorvane

/*
 * Tests the category review view model against the test kit's app state, fake scanner, cleaner,
 * alerts, workspace and clipboard. A result reaches the view model only through a finished scan
 * stored in the shared app state, so each test stores items first and then builds the view model.
 * The view model derives its item list model, filter panel, footer and header from that state and
 * its current filter. Selections live in the app state, which lets tests change them behind the
 * view model's back, for example while a confirmation is open; kit.settle delivers queued work
 * between steps.
 */
#include "viewmodel/review/CategoryReviewViewModel.h"

#include <gtest/gtest.h>

#include "support/QtPrinting.h"

#include <QSignalSpy>
#include <chrono>

#include "cleanup/ExclusionList.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
// Every helper below defaults to this category.
constexpr auto kCategory = CleaningCategory::largeFiles;

class CategoryReviewViewModelTest : public ::testing::Test {
protected:
    AppState& state() { return kit.services().appState(); }
    Date now() const { return kit.state.system.clock.now(); }
    std::string home() const { return kit.state.system.home(); }

    // Paths are built as home/folder/name, so a query can match the folder part of the path, as
    // "movies" does.
    CleanableItem item(const std::string& name, const std::string& folder, int64_t size,
                       std::optional<Date> modified, bool isSelected = true) {
        CleanableItem made = CleanableItem::make(name, home() + "/" + folder + "/" + name, size,
                                                 kCategory, isSelected, modified);
        return made;
    }
    // Stores `items` as the category's result through a finished scan.
    void storeResult(std::vector<CleanableItem> items, CleaningCategory category = kCategory) {
        // The rescan queues a scan that only settle hands to the fake scanner, which then finishes
        // the latest scan with the items; the second settle delivers the result to the app state.
        state().rescanCategory(category);
        kit.settle();
        kit.state.scanner.finishScan(kit.state.scanner.scans.last(), std::move(items));
        kit.settle();
    }
    CategoryReviewViewModel& makeViewModel(CleaningCategory category = kCategory) {
        // Replaces any earlier view model; the returned reference stays valid until the member is
        // reset or replaced.
        viewModel = std::make_unique<CategoryReviewViewModel>(
            category, state(), kit.services().context(), kit.services().desktop());
        return *viewModel;
    }
    // Names in the order the item list model currently shows them.
    std::vector<std::string> visibleNames() const {
        std::vector<std::string> names;
        const CleanupItemListModel& rows = viewModel->items();
        for (int row = 0; row < rows.rowCount(); ++row) names.push_back(rows.item(row).name);
        return names;
    }
    // The eight items of the filter table: two under Movies share a size, one sits exactly on
    // the 30-day cutoff, one exactly on 100 MB and one a byte below; three are hidden by the
    // query "movies" and all three are selected.
    std::vector<CleanableItem> eightItems() {
        // The cutoff is exactly 30 days before now, so Alpha 2.mov sits on it and Alpha 10.mov is
        // one second older.
        const Date cutoff = *addingDays(now(), -30);
        return {
            item("Alpha 10.mov", "Movies", 100'000'000, cutoff - 1s),
            item("Alpha 2.mov", "Movies", 100'000'000, cutoff),
            item("beta.log", "Logs", 99'999'999, now() - 400 * 24h),
            item("Gamma.zip", "Movies", 5'000'000'000, std::nullopt, false),
            item("cache-one", "Caches", 100, now() - 48h),
            item("cache-two", "Movies", 100, now() - 48h, false),
            item("Delta.iso", "Movies", 1'000'000'000, now() - 200 * 24h),
            item("notes.txt", "Documents", 4096, now() - 24h),
        };
    }

    test::WindowTestKit kit;
    std::unique_ptr<CategoryReviewViewModel> viewModel;
};

TEST_F(CategoryReviewViewModelTest, FiltersSortsAndCountsWhatTheFiltersHide) {
    storeResult(eightItems());
    CategoryReviewViewModel& review = makeViewModel();
    // Each case's change runs after all the earlier ones, so state carries over: the smallest
    // order set in the third case holds until clearFilters in the fourth.
    struct Case {
        const char* label;
        std::function<void()> change;
        std::vector<std::string> visible;
        const char* counts;
        const char* note;
    };
    const char* kNoneHidden = "Selected cleanup items are permanently removed.";
    // In the first case Gamma.zip at 5 GB and Delta.iso at 1 GB lead, the two 100 MB Alpha items
    // tie and sort with 2 before 10, and cache-one and cache-two tie at 100 bytes and sort by
    // name.
    const Case cases[] = {
        {"start: largest first, equal sizes by name with numbers by value",
         [] {},
         {"Gamma.zip", "Delta.iso", "Alpha 2.mov", "Alpha 10.mov", "beta.log", "notes.txt",
          "cache-one", "cache-two"},
         "8 of 8 items shown",
         kNoneHidden},
        {"a query with blanks around it, found in paths",
         [&] { review.setQuery(QStringLiteral("  movies ")); },
         {"Gamma.zip", "Delta.iso", "Alpha 2.mov", "Alpha 10.mov", "cache-two"},
         "5 of 8 items shown",
         "Includes 3 selected items hidden by filters."},
        {"the clear button resets the query only",
         [&] {
             // The order is changed before the search is cleared, to show that clearSearch keeps
             // the order.
             review.setOrder(CleanupSortOrder::smallest);
             review.clearSearch();
         },
         {"cache-one", "cache-two", "notes.txt", "beta.log", "Alpha 2.mov", "Alpha 10.mov",
          "Delta.iso", "Gamma.zip"},
         "8 of 8 items shown",
         kNoneHidden},
        {"over 100 MB keeps exactly 100 MB",
         [&] {
             review.clearFilters();
             // beta.log at 99,999,999 bytes is one byte short and is hidden with cache-one and
             // notes.txt, all selected, giving 3 hidden.
             review.setSizeFilter(CleanupSizeFilter::megabytes100);
         },
         {"Gamma.zip", "Delta.iso", "Alpha 2.mov", "Alpha 10.mov"},
         "4 of 8 items shown",
         "Includes 3 selected items hidden by filters."},
        {"older than 30 days drops the item on the cutoff and the undated one",
         [&] {
             review.clearFilters();
             // Only items strictly older than the cutoff stay: Alpha 10.mov, beta.log and
             // Delta.iso; Alpha 2.mov on the cutoff and the undated Gamma.zip go.
             review.setAgeFilter(CleanupAgeFilter::month);
         },
         {"Delta.iso", "Alpha 10.mov", "beta.log"},
         "3 of 8 items shown",
         "Includes 3 selected items hidden by filters."},
        {"oldest first puts the undated item last",
         [&] {
             review.clearFilters();
             // beta.log at 400 days leads; cache-one and cache-two share an age and sort by name;
             // the undated Gamma.zip goes last.
             review.setOrder(CleanupSortOrder::oldest);
         },
         {"beta.log", "Delta.iso", "Alpha 10.mov", "Alpha 2.mov", "cache-one", "cache-two",
          "notes.txt", "Gamma.zip"},
         "8 of 8 items shown",
         kNoneHidden},
        {"by name",
         [&] { review.setOrder(CleanupSortOrder::name); },
         {"Alpha 2.mov", "Alpha 10.mov", "beta.log", "cache-one", "cache-two", "Delta.iso",
          "Gamma.zip", "notes.txt"},
         "8 of 8 items shown",
         kNoneHidden},
        {"nothing matches",
         [&] { review.setQuery(QStringLiteral("zzz")); },
         {},
         "0 of 8 items shown",
         "Includes 6 selected items hidden by filters."},
        {"clear filters resets the order too",
         [&] { review.clearFilters(); },
         {"Gamma.zip", "Delta.iso", "Alpha 2.mov", "Alpha 10.mov", "beta.log", "notes.txt",
          "cache-one", "cache-two"},
         "8 of 8 items shown",
         kNoneHidden},
    };
    // In the nothing-matches case all six selected items are hidden, so the note counts 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.change();
        EXPECT_EQ(visibleNames(), c.visible);
        EXPECT_EQ(review.filterPanel().counts, QString::fromUtf8(c.counts));
        EXPECT_EQ(review.filterPanel().noMatches, c.visible.empty());
        EXPECT_EQ(review.footer().note, QString::fromUtf8(c.note));
        // Two items are left unselected by the scanner; hidden ones stay counted.
        EXPECT_EQ(review.footer().selected, QStringLiteral("6 selected · 1.3 GB"));
    }
    // The last case's clearFilters restored the default order and the empty query.
    EXPECT_EQ(review.filter().order, CleanupSortOrder::largest);
    EXPECT_EQ(review.filter().query, "");
}

TEST_F(CategoryReviewViewModelTest, TheNothingFoundTextFollowsFullDiskAccess) {
    CategoryReviewViewModel& review = makeViewModel();
    // Before any access probe, the plain empty text shows.
    EXPECT_EQ(review.noFiles().description,
              QStringLiteral("There are no cleanup items in this category."));
    QSignalSpy changes(&review, &CategoryReviewViewModel::noFilesChanged);
    // The probe answers no access; refreshing and settling makes the app state report it.
    kit.state.accessProbe.answer(false);
    state().refreshFullDiskAccess();
    kit.settle();
    EXPECT_EQ(review.noFiles().description,
              QStringLiteral("Some protected locations are unavailable. Full Disk Access allows a "
                             "more complete scan."));
    // One change of the text emits exactly one signal.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(CategoryReviewViewModelTest, SelectVisibleActsOnTheVisibleItemsOnly) {
    storeResult(eightItems());
    CategoryReviewViewModel& review = makeViewModel();
    // With "movies", Gamma.zip and cache-two are visible but unselected, so the toggle offers to
    // select.
    review.setQuery(QStringLiteral("movies"));
    ASSERT_EQ(review.filterPanel().selectVisible, QStringLiteral("Select visible"));

    review.toggleVisibleSelection();
    EXPECT_EQ(review.filterPanel().selectVisible, QStringLiteral("Deselect visible"));
    // All five visible items are now selected: the 6 from before plus Gamma.zip and cache-two, 1.3
    // GB + 5 GB + 100 bytes shown as 6.3 GB.
    EXPECT_EQ(review.footer().selected, QStringLiteral("8 selected · 6.3 GB"));
    review.toggleVisibleSelection();
    // The three hidden items keep their selection.
    EXPECT_EQ(review.footer().selected, QStringLiteral("3 selected · 100 MB"));
    EXPECT_EQ(review.footer().note, QStringLiteral("Includes 3 selected items hidden by filters."));
    // Every visible row reads unchecked through the model's check state role.
    for (int row = 0; row < review.items().rowCount(); ++row) {
        EXPECT_EQ(review.items().data(review.items().index(row), Qt::CheckStateRole),
                  Qt::Unchecked);
    }

    // A row's check box flips one item.
    EXPECT_TRUE(review.items().setData(review.items().index(0), Qt::Checked, Qt::CheckStateRole));
    // Row 0 is Gamma.zip, the largest visible item: 100 MB plus 5 GB shown as 5.1 GB across four
    // selected items.
    EXPECT_EQ(review.footer().selected, QStringLiteral("4 selected · 5.1 GB"));
    EXPECT_TRUE(review.items().isSelected(0));

    // clearSelection also clears the hidden selections, leaving nothing to remove.
    review.clearSelection();
    EXPECT_EQ(review.footer().selected, QStringLiteral("0 selected · Zero KB"));
    EXPECT_FALSE(review.footer().reviewRemovalEnabled);
    EXPECT_FALSE(review.footer().clearSelectionVisible);
}

TEST_F(CategoryReviewViewModelTest, TheConfirmationRemovesOnlyCapturedItemsStillSelected) {
    std::vector<CleanableItem> items = eightItems();
    storeResult(items);
    CategoryReviewViewModel& review = makeViewModel();
    review.setQuery(QStringLiteral("movies"));
    // Gamma.zip is selected through the app state, giving seven selected items, with beta.log,
    // cache-one and notes.txt hidden by the query.
    state().setSelection(true, {items[3]});  // Gamma.zip, left out by the scanner
    // Seven selected, three of them hidden by the query; the dialog names five in stored order.
    review.reviewRemoval();
    ASSERT_TRUE(review.isConfirming());
    ASSERT_EQ(review.pendingItems().size(), 7u);
    const test::RecordingAlerts::Shown* dialog = kit.desktop.alerts.latestOpen();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.title, QStringLiteral("Remove selected files?"));
    EXPECT_EQ(dialog->request.buttons[0].title, QStringLiteral("Permanently remove 7 items"));
    // The names follow stored order, not shown order, and skip the unselected cache-two: the first
    // five selected items are listed, and Delta.iso and notes.txt are counted as 2 more.
    EXPECT_TRUE(dialog->request.message.endsWith(QStringLiteral(
        "\n\nAlpha 10.mov\nAlpha 2.mov\nbeta.log\nGamma.zip\ncache-one\nAnd 2 more.")));

    // While it is open: one captured item is deselected, one more is selected.
    state().setSelection(false, {items[0]});
    state().setSelection(true, {items[5]});
    // Confirming cleans the seven captured items minus Alpha 10.mov, deselected meanwhile;
    // cache-two, selected after the capture, is left out.
    kit.desktop.alerts.press(QStringLiteral("Permanently remove 7 items"));
    EXPECT_FALSE(review.isConfirming());
    EXPECT_TRUE(review.pendingItems().empty());
    // The cleanup request reaches the fake cleaner only after settle.
    kit.settle();
    ASSERT_EQ(kit.state.cleaner.cleans.count(), 1u);
    std::vector<std::string> removed;
    for (const CleanableItem& cleaned : kit.state.cleaner.cleans[0].items)
        removed.push_back(cleaned.name);
    EXPECT_EQ(removed, (std::vector<std::string>{"Alpha 2.mov", "beta.log", "Gamma.zip",
                                                 "cache-one", "Delta.iso", "notes.txt"}));

    // While the cleanup runs, the list and its tools are disabled.
    EXPECT_TRUE(review.isBusy());
    EXPECT_FALSE(review.footer().reviewRemovalEnabled);
    EXPECT_FALSE(review.filterPanel().selectVisibleEnabled);
}

TEST_F(CategoryReviewViewModelTest, CancellingTheConfirmationChangesNothing) {
    storeResult(eightItems());
    CategoryReviewViewModel& review = makeViewModel();
    // Taken before the dialog, to show after the cancel that the selection was left as it was.
    const ReviewFooter before = review.footer();
    review.reviewRemoval();
    kit.desktop.alerts.press(QStringLiteral("Cancel"));
    kit.settle();
    EXPECT_FALSE(review.isConfirming());
    EXPECT_TRUE(review.pendingItems().empty());
    EXPECT_EQ(kit.state.cleaner.cleans.count(), 0u);
    EXPECT_EQ(review.footer(), before);

    // An answer that arrives after the screen is gone is dropped.
    review.reviewRemoval();
    // The view model is destroyed before the answer; the confirm label counts the six items
    // selected at that point.
    viewModel.reset();
    kit.desktop.alerts.press(QStringLiteral("Permanently remove 6 items"));
    kit.settle();
    // The answer that came too late requested no cleanup.
    EXPECT_EQ(kit.state.cleaner.cleans.count(), 0u);
}

TEST_F(CategoryReviewViewModelTest, RowsRevealCopyAndLeaveTheListWhenExcluded) {
    std::vector<CleanableItem> items = eightItems();
    // An item with an empty path; in name order it sorts between Delta.iso and Gamma.zip.
    items.push_back(CleanableItem::make("Docker build cache", "", 7, kCategory, true));
    storeResult(items);
    CategoryReviewViewModel& review = makeViewModel();
    review.setOrder(CleanupSortOrder::name);
    ASSERT_EQ(review.items().item(0).name, "Alpha 2.mov");
    // The spies tell a single row removal from a full model reset.
    QSignalSpy removed(&review.items(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&review.items(), &QAbstractItemModel::modelReset);

    using Action = CleanupRowMenuEntry::Action;
    // revealRow and the reveal menu entry both reveal the same path, so two reveals are recorded.
    review.revealRow(0);
    // Menu entries take the item's id, not its row.
    const Uuid first = review.items().item(0).id;
    review.chooseMenuEntry(first, Action::reveal);
    review.chooseMenuEntry(first, Action::copyPath);
    EXPECT_EQ(kit.desktop.workspace.revealed,
              std::vector<std::string>(2, home() + "/Movies/Alpha 2.mov"));
    EXPECT_EQ(kit.desktop.clipboard.copied,
              std::vector<QString>{QString::fromStdString(home() + "/Movies/Alpha 2.mov")});

    // Excluding writes the path to the stored exclusion list and drops the item from the list.
    review.chooseMenuEntry(first, Action::exclude);
    EXPECT_EQ(settings::excludedPaths.read(kit.state.system.defaults),
              std::vector<std::string>{home() + "/Movies/Alpha 2.mov"});
    EXPECT_EQ(review.items().item(0).name, "Alpha 10.mov");
    // Nine stored items minus the excluded one leave 8, all of them shown.
    EXPECT_EQ(review.filterPanel().counts, QStringLiteral("8 of 8 items shown"));
    // Only that row left; the list kept its place.
    ASSERT_EQ(removed.count(), 1);
    // Argument 1 of rowsRemoved is the first removed row, here 0.
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(reset.count(), 0);

    // The managed action: no menu, no reveal.
    const int action = 5;
    ASSERT_EQ(review.items().item(action).name, "Docker build cache");
    // The item with no path has no menu, and revealing or excluding it changes nothing.
    EXPECT_TRUE(review.menuForRow(action).empty());
    review.revealRow(action);
    review.chooseMenuEntry(review.items().item(action).id, Action::exclude);
    EXPECT_EQ(kit.desktop.workspace.revealed.size(), 2u);
    EXPECT_EQ(review.items().rowCount(), 8);
    // An entry of a menu whose item left meanwhile does nothing.
    review.chooseMenuEntry(first, Action::copyPath);
    // Only the earlier copy is recorded; the menu entry of the excluded item did nothing.
    EXPECT_EQ(kit.desktop.clipboard.copied.size(), 1u);
}

TEST_F(CategoryReviewViewModelTest, AScanOfAnotherCategoryDisablesEverythingUntilItEnds) {
    storeResult(eightItems());
    CategoryReviewViewModel& review = makeViewModel();
    // With a stored result the list shows, and there is no progress text.
    EXPECT_EQ(review.content(), ReviewContent::list);
    EXPECT_EQ(review.scanProgress(), std::nullopt);

    // A scan of another category makes this screen busy while keeping its list.
    state().rescanCategory(CleaningCategory::userCache);
    kit.settle();
    EXPECT_TRUE(review.isBusy());
    EXPECT_EQ(review.scanProgress(), QStringLiteral("Scanning User Cache…"));
    EXPECT_EQ(review.content(), ReviewContent::list);
    EXPECT_FALSE(review.header().scanEnabled);
    EXPECT_FALSE(review.filterPanel().selectVisibleEnabled);
    EXPECT_FALSE(review.footer().clearSelectionEnabled);
    EXPECT_FALSE(review.footer().reviewRemovalEnabled);
    // The third menu entry is disabled while the screen is busy.
    EXPECT_FALSE(review.menuForRow(0)[2].enabled);
    // While busy, the removal request and a check box flip are both refused: no alert is shown and
    // the selection is unchanged.
    review.reviewRemoval();
    const bool firstSelected = review.items().isSelected(0);
    review.items().setData(review.items().index(0), firstSelected ? Qt::Unchecked : Qt::Checked,
                           Qt::CheckStateRole);
    EXPECT_EQ(review.items().isSelected(0), firstSelected);
    EXPECT_EQ(kit.desktop.alerts.shown.size(), 0u);
    EXPECT_EQ(review.footer().selected, QStringLiteral("6 selected · 1.3 GB"));

    // Stopping from this screen cancels the other category's scan and clears busy.
    review.stopScan();
    EXPECT_FALSE(review.isBusy());
    EXPECT_EQ(review.scanProgress(), std::nullopt);
    EXPECT_TRUE(state().scanWasCancelled());
    EXPECT_TRUE(review.footer().reviewRemovalEnabled);
}

TEST_F(CategoryReviewViewModelTest, BeforeTheFirstScanItInvitesOneAndThenShowsWhatItFound) {
    CategoryReviewViewModel& review = makeViewModel(CleaningCategory::brewCache);
    // With no result and no scan, the invitation shows.
    EXPECT_EQ(review.content(), ReviewContent::invitation);
    EXPECT_EQ(review.header().scanButton, QStringLiteral("Scan"));

    QSignalSpy contentChanged(&review, &CategoryReviewViewModel::contentChanged);
    // scan starts a scan of this screen's category only.
    review.scan();
    kit.settle();
    EXPECT_EQ(kit.state.scanner.scannedCategories(),
              std::vector<CleaningCategory>{CleaningCategory::brewCache});
    // Nothing below the header while the first scan runs.
    EXPECT_EQ(review.content(), ReviewContent::nothing);

    // The fake scanner's first scan finishes with no items, storing an empty result.
    kit.state.scanner.finishScan(0, {});
    kit.settle();
    EXPECT_EQ(review.content(), ReviewContent::emptyResult);
    EXPECT_EQ(review.header().found, QStringLiteral("0 items · Zero KB found"));
    EXPECT_EQ(review.header().scanButton, QStringLiteral("Rescan"));
    // The content changed at least twice: to nothing when the scan began and to the empty state
    // when it ended.
    EXPECT_GE(contentChanged.count(), 2);
}

}  // namespace
}  // namespace sorvane

/*
 * Checks the AppState lifecycle: its start values without services, how started services answer
 * through the background and main queues, and that late work after destruction is ignored. It also
 * covers how UpdateBatch groups announcements, totals derived from visible results and the
 * selection sets, and AppSection equality and hashing. The kit's main and background queues run
 * only when a test drains them, so each test controls when queued work lands.
 */
#include "state/AppState.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "state/AppSection.h"
#include "support/AppStateSignalLog.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using test::scannedItem;
using Names = std::vector<std::string>;

// There is no SetUp here: each test makes its own state, with or without services started.
class AppStateTest : public ::testing::Test {
protected:
    // Stores `items` as the results of their categories through a finished scan.
    void storeResults(AppState& state, const std::vector<CleanableItem>& items) {
        std::map<CleaningCategory, std::vector<CleanableItem>> byCategory;
        std::vector<CleaningCategory> order;
        for (const CleanableItem& item : items) {
            // Categories keep the order of their first item, and that order becomes the scan
            // order.
            if (!byCategory.contains(item.category)) order.push_back(item.category);
            byCategory[item.category].push_back(item);
        }
        state.startScan(order, true);
        // Settling before any finish lets the scan be recorded, so scans.last() returns it.
        kit.settle();
        for (CleaningCategory category : order) {
            // Each finish answers the newest walk with the items of the next category in order.
            kit.scanner.finishScan(kit.scanner.scans.last(), byCategory[category]);
        }
        kit.settle();
    }

    test::StateTestKit kit;
};

// With services off, construction queues no work on either queue. The state shows its start
// values, and full disk access counts as granted.
TEST_F(AppStateTest, WithoutServicesStartsNothingAndShowsTheStartValues) {
    auto state = kit.makeState(false);
    EXPECT_EQ(kit.mainQueue.pending(), 0u);
    EXPECT_EQ(kit.background.pending(), 0u);
    kit.settle();
    EXPECT_EQ(kit.scanner.diskReads.count(), 0u);
    EXPECT_EQ(kit.accessProbe.probes(), 0);

    EXPECT_TRUE(std::holds_alternative<ScanStateIdle>(state->scanState()));
    EXPECT_EQ(state->diskInfo(), DiskInfo{});
    EXPECT_TRUE(state->hasFullDiskAccess());
    EXPECT_FALSE(state->isLoadingApps());
    EXPECT_TRUE(state->categoryResults().empty());
    EXPECT_EQ(state->totalJunkSize(), 0);
    EXPECT_FALSE(state->lastScanDate().has_value());
    EXPECT_TRUE(state->currentScanCategory().empty());
    EXPECT_TRUE(state->scanTicker().path().empty());
    EXPECT_FALSE(state->cleanError().has_value());
    EXPECT_EQ(state->appFileScanLocationCount(), 0);
}

TEST_F(AppStateTest, StartedServicesAnswerLaterInAnyOrderAndEqualValuesStillPublish) {
    // The probe is set to deny access before the state is made.
    kit.accessProbe.answer(false);
    auto state = kit.makeState(true);
    // Nothing has answered yet: access counts as granted until the probe says otherwise.
    EXPECT_TRUE(state->hasFullDiskAccess());
    EXPECT_EQ(kit.scanner.diskReads.count(), 0u);  // asked for in a later turn
    test::AppStateSignalLog log(*state);

    // The first main turn asks for disk figures and marks apps as loading.
    kit.mainQueue.runAll();
    ASSERT_EQ(kit.scanner.diskReads.count(), 1u);
    EXPECT_TRUE(state->isLoadingApps());
    kit.background.runAll();  // the probe and the application list run off the main thread ...
    EXPECT_TRUE(state->hasFullDiskAccess());
    kit.mainQueue.runAll();  // ... and publish in main turns, before the disk figures arrive
    EXPECT_FALSE(state->hasFullDiskAccess());
    EXPECT_FALSE(state->isLoadingApps());

    const DiskInfo figures{500, 200, 300, 0};
    kit.scanner.diskReads.finish(0, figures);
    EXPECT_EQ(state->diskInfo(), figures);
    // The announcements come in arrival order: access, the installed apps, the loading flag, then
    // the disk figures.
    EXPECT_EQ(log.take(), (Names{"hasFullDiskAccess", "changed", "installedApps", "changed",
                                 "isLoadingApps", "changed", "diskInfo", "changed"}));

    bool refreshed = false;
    // The callback runs once the second disk read finishes. Equal figures are still announced.
    state->refreshDiskInfo([&] { refreshed = true; });
    kit.scanner.diskReads.finish(1, figures);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(log.take(), (Names{"diskInfo", "changed"}));
}

// Disk figures and scan results that arrive after the state is destroyed are dropped, and no next
// category walk is started.
TEST_F(AppStateTest, WorkThatReturnsAfterTheContainerIsGoneDoesNothing) {
    auto state = kit.makeState(true);
    kit.mainQueue.runAll();
    kit.background.runAll();
    state->startScan({CleaningCategory::userCache}, true);
    kit.mainQueue.runAll();
    // The scan reports a path while it is still in progress, just before the state is destroyed.
    kit.scanner.reportPath(0, "/somewhere");
    state.reset();

    kit.scanner.diskReads.finish(0, DiskInfo{1, 1, 0, 0});
    kit.scanner.finishScan(0, {scannedItem("/a", 1)});
    kit.settle();
    EXPECT_EQ(kit.scanner.scans.count(), 1u);  // the walk did not go on
}

// A nested batch does not end the outer batch. When the outermost batch closes, each assigned
// field is announced once in declaration order, then a single changed. Listeners already see every
// final value at the first signal.
TEST_F(AppStateTest, UpdateBatchTellsEachAssignedFieldOnceWithEveryChangeInPlace) {
    auto state = kit.makeState(false);
    test::AppStateSignalLog log(*state);
    Names seenAtFirstSignal;
    // Records the state's values at the first signal only.
    log.onSignal = [&](const std::string&) {
        if (!seenAtFirstSignal.empty()) return;
        seenAtFirstSignal.push_back(state->fdaBannerDismissed() ? "dismissed" : "shown");
        seenAtFirstSignal.push_back(state->cleanError().value_or("none"));
    };
    {
        AppState::UpdateBatch outer(*state);
        state->setCleanError("first");
        {
            AppState::UpdateBatch inner(*state);
            state->setFdaBannerDismissed(true);
        }
        EXPECT_TRUE(log.names().empty());  // an inner batch does not end the outer one
        state->setCleanError("second");
    }
    // Declaration order, each field once, then one change of the whole.
    EXPECT_EQ(log.take(), (Names{"fdaBannerDismissed", "cleanError", "changed"}));
    // At that first signal, cleanError already holds "second", the last value assigned inside the
    // batch.
    EXPECT_EQ(seenAtFirstSignal, (Names{"dismissed", "second"}));

    state->setFdaBannerDismissed(true);  // an equal value is still an assignment
    EXPECT_EQ(log.take(), (Names{"fdaBannerDismissed", "changed"}));
}

// visibleResults lists only userCache and trashBins, in the default categories' order rather than
// the order they were stored. The systemJunk result holding a zero-size item and the languageFiles
// result are not listed. totalItemCount still counts all five items.
TEST_F(AppStateTest, DerivedValuesFollowTheDefaultCategoriesAndTheSelectionSets) {
    auto state = kit.makeState(false);
    const CleanableItem chosen = scannedItem("/t/chosen", 100, CleaningCategory::trashBins);
    const CleanableItem notChosen =
        scannedItem("/t/other", 40, CleaningCategory::trashBins, /*isSelected=*/false);
    const CleanableItem cache = scannedItem("/c/cache", 7, CleaningCategory::userCache);
    const CleanableItem empty = scannedItem("/j/empty", 0, CleaningCategory::systemJunk);
    const CleanableItem outside = scannedItem("/l/lang", 9, CleaningCategory::languageFiles);
    // Stored in an order unlike the default categories'.
    storeResults(*state, {chosen, notChosen, outside, cache, empty});

    std::vector<CleaningCategory> visible;
    for (const CategoryResult& result : state->visibleResults()) visible.push_back(result.category);
    EXPECT_EQ(visible, (std::vector{CleaningCategory::userCache, CleaningCategory::trashBins}));
    EXPECT_EQ(state->totalItemCount(), 5);
    // 107 is the chosen trash item (100) plus the cache (7). The unselected 40 is left out.
    EXPECT_EQ(state->selectedCleanupSize(), 107);  // the language file is not visible

    state->toggleItemSelection(notChosen);
    state->toggleItemSelection(chosen);
    // After both toggles, notChosen (40) and the cache (7) give 47.
    EXPECT_EQ(state->selectedCleanupSize(), 47);

    state->deselectAllItems(CleaningCategory::trashBins);
    state->deselectAllItems(CleaningCategory::userCache);
    EXPECT_EQ(state->selectedCleanupSize(), 0);
}

// The item's own isSelected decides which set is read. A copy marked selected ignores
// selectedCleanupItems, and toggling it writes to deselectedItems instead.
TEST_F(AppStateTest, EffectiveSelectionReadsOnlyTheSetThatAppliesToTheChoice) {
    auto state = kit.makeState(false);
    const CleanableItem chosen = scannedItem("/x/chosen", 1, CleaningCategory::userCache, true);
    const CleanableItem notChosen = scannedItem("/x/other", 1, CleaningCategory::userCache, false);
    storeResults(*state, {chosen, notChosen});

    // A chosen item counts as chosen whatever selectedCleanupItems holds.
    state->setSelection(true, {notChosen});
    EXPECT_TRUE(state->selectedCleanupItems().contains(notChosen.id));
    CleanableItem sameIdChosen = notChosen;
    sameIdChosen.isSelected = true;
    EXPECT_TRUE(state->isItemSelected(sameIdChosen));
    state->toggleItemSelection(sameIdChosen);
    EXPECT_TRUE(state->deselectedItems().contains(notChosen.id));
    EXPECT_FALSE(state->isItemSelected(sameIdChosen));
    // The original item is unmarked, so it reads selectedCleanupItems, which still holds the id.
    EXPECT_TRUE(state->isItemSelected(notChosen));
}

// Sections compare equal only for the same case and category. Every cleaning category plus eight
// other sections, each inserted twice, leaves exactly that many distinct entries in the hash set.
TEST(AppSectionTest, EqualOnlyForTheSameCaseAndCategory) {
    const AppSection junk = AppSection::cleaning(CleaningCategory::systemJunk);
    EXPECT_EQ(junk, AppSection::cleaning(CleaningCategory::systemJunk));
    EXPECT_NE(junk, AppSection::cleaning(CleaningCategory::userCache));
    EXPECT_NE(junk, AppSection::apps());
    EXPECT_NE(AppSection::apps(), AppSection::orphans());
    EXPECT_EQ(AppSection::performance(), AppSection::performance());

    std::unordered_set<AppSection> sections;
    for (CleaningCategory category : allCleaningCategories()) {
        sections.insert(AppSection::cleaning(category));
    }
    for (auto make : {&AppSection::apps, &AppSection::orphans, &AppSection::spaceExplorer,
                      &AppSection::duplicates, &AppSection::similarPhotos, &AppSection::protection,
                      &AppSection::performance, &AppSection::appUpdates}) {
        sections.insert(make());
        sections.insert(make());
    }
    EXPECT_EQ(sections.size(), kCleaningCategoryCount + 8);
}

}  // namespace
}  // namespace sorvane

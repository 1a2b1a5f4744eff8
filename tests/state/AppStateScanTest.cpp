/*
 * Exercises AppState's scan flow against a StateTestKit whose scanner, clock and main queue are
 * driven by hand. startScan only schedules the walk, and a later main-queue turn asks the scanner
 * for the first category. Each finished scan stores its result and requests the next category in
 * the same call. The fixture records every Scanning state announced through scanStateChanged as a
 * Step, so a test can compare the whole progress sequence at once. Tests cover cancellation,
 * replacement by a newer run, single-category rescans, exclusions and empty category lists, and
 * use kit.mainQueue.runAll to deliver queued turns and path reports.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cleanup/ExclusionList.h"
#include "state/AppState.h"
#include "support/AppStateSignalLog.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using test::scannedItem;
using Names = std::vector<std::string>;

// One observed Scanning state: its progress fraction and its category's display text. The
// defaulted equality lets whole vectors of steps be compared with EXPECT_EQ.
struct Step {
    double progress;
    std::string category;
    friend bool operator==(const Step&, const Step&) = default;
};

// gtest uses this printer to show each Step when a vector comparison fails.
std::ostream& operator<<(std::ostream& out, const Step& step) {
    return out << step.progress << " " << step.category;
}

class AppStateScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = kit.makeState();
        // The connection is made after makeState, so nothing announced during construction is
        // recorded. Emissions in any state other than Scanning add no Step.
        QObject::connect(state.get(), &AppState::scanStateChanged, [this] {
            if (auto* scanning = std::get_if<ScanStateScanning>(&state->scanState())) {
                steps.push_back({scanning->progress, scanning->currentCategory});
            }
        });
    }

    // Finishes the newest scan with one item of its category of `size` bytes at `path`.
    void finishNewest(const std::string& path, int64_t size, bool isSelected = true) {
        // The newest request is the category being walked. The item takes that scan's category, so
        // the result is stored under it.
        const size_t index = kit.scanner.scans.last();
        kit.scanner.finishScan(
            index, {scannedItem(path, size, kit.scanner.scans[index].category, isSelected)});
    }
    // Lists the keys of categoryResults in the map's iteration order. Tests compare this against
    // single-element vectors, so the order never matters to them.
    std::vector<CleaningCategory> storedCategories() const {
        std::vector<CleaningCategory> categories;
        for (const auto& [category, result] : state->categoryResults()) {
            categories.push_back(category);
        }
        return categories;
    }

    // Owns the fake scanner, clock, queues and settings that AppState is built on; it must outlive
    // state, which is declared after it.
    test::StateTestKit kit;
    std::unique_ptr<AppState> state;
    std::vector<Step> steps;
};

TEST_F(AppStateScanTest, FullScanWalksTheDefaultCategoriesInOrderAndCompletes) {
    // A fixed clock lets lastScanDate be compared exactly with clock.now() at the end.
    kit.system.clock.set(dateFromUnixSeconds(1'800'000'000).value());
    test::AppStateSignalLog log(*state);
    const std::vector<CleaningCategory> categories = defaultScanCategories();
    state->startScan(categories, true);
    // startScan announces one "changed" synchronously but does not call the scanner yet.
    EXPECT_EQ(std::count(log.names().begin(), log.names().end(), "changed"), 1);
    EXPECT_EQ(kit.scanner.scans.count(), 0u);  // the walk starts in a later turn

    // This turn runs the walk's first step, which requests categories[0].
    kit.mainQueue.runAll();
    int64_t expectedTotal = 0;
    for (size_t i = 0; i < categories.size(); ++i) {
        ASSERT_EQ(kit.scanner.scans.count(), i + 1);
        EXPECT_EQ(kit.scanner.scans[i].category, categories[i]);
        // Only the last category reports a path. The report is queued, so runAll is needed before
        // the ticker shows it.
        if (i + 1 == categories.size()) {
            kit.scanner.reportPath(i, "/visited/last");
            kit.mainQueue.runAll();
            EXPECT_EQ(state->scanTicker().path(), "/visited/last");
        }
        // Sizes are 1, 2, 3, and so on, so the expected total runs 1, 3, 6, ... as each category
        // finishes.
        finishNewest("/found/" + std::to_string(i), static_cast<int64_t>(i + 1));
        expectedTotal += static_cast<int64_t>(i + 1);
        EXPECT_EQ(state->totalJunkSize(), expectedTotal);
    }

    // The walk first announces "Preparing..." at 0. The i-th category then shows at i/10, e.g. the
    // third category at 0.2.
    std::vector<Step> expected{{0, "Preparing..."}};
    for (size_t i = 0; i < categories.size(); ++i) {
        expected.push_back({static_cast<double>(i) / 10, displayName(categories[i])});
    }
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
    EXPECT_EQ(state->scanProgress(), 1.0);
    // On completion the ticker is cleared and progress is set to exactly 1.
    EXPECT_EQ(state->scanTicker().path(), "");
    EXPECT_EQ(state->lastScanDate(), kit.system.clock.now());
    EXPECT_EQ(state->categoryResults().size(), categories.size());
    EXPECT_FALSE(state->scanWasCancelled());

    // Completion queues a disk refresh instead of reading the disk at once; the read is then
    // finished by hand.
    EXPECT_EQ(kit.scanner.diskReads.count(), 0u);  // refreshed in a later turn
    kit.mainQueue.runAll();
    ASSERT_EQ(kit.scanner.diskReads.count(), 1u);
    kit.scanner.diskReads.finish(0, DiskInfo{10, 4, 6, 0});
    EXPECT_EQ(state->diskInfo(), (DiskInfo{10, 4, 6, 0}));
}

TEST_F(AppStateScanTest, CancelKeepsWhatWasStoredAndDropsTheRest) {
    struct Case {
        size_t finishedBefore;
        bool endsCompleted;
    };
    // Two cases run on the same fixture state. After two finished categories, stored results make
    // the cancelled run end Completed; during the first category, nothing is stored and it ends
    // Idle.
    for (const Case& c : {Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE(c.finishedBefore);
        kit.system.clock.set(dateFromUnixSeconds(1'800'000'000).value());
        // Scan indices keep growing across the cases, so counts are measured from this offset.
        const size_t firstScan = kit.scanner.scans.count();
        state->startScan(defaultScanCategories(), true);
        kit.mainQueue.runAll();
        // Each kept item is 5 bytes, so the expected totals are 10 and 0.
        for (size_t i = 0; i < c.finishedBefore; ++i) finishNewest("/kept/" + std::to_string(i), 5);
        const size_t running = kit.scanner.scans.last();
        kit.scanner.reportPath(running, "/visited");
        kit.mainQueue.runAll();
        // This report sits on the main queue when cancel runs, so it checks that pending reports
        // from the stopped scan are discarded.
        kit.scanner.reportPath(running, "/late");  // queued, not yet delivered
        const std::optional<Date> lastScan = state->lastScanDate();
        // Moving the clock means a wrongly updated lastScanDate would differ from the captured
        // value.
        kit.system.clock.advance(std::chrono::seconds(5));

        state->cancelScan();
        EXPECT_TRUE(kit.scanner.scans[running].stop.stop_requested());
        EXPECT_TRUE(state->scanWasCancelled());
        EXPECT_EQ(state->scanTicker().path(), "");
        if (c.endsCompleted) {
            EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
        } else {
            EXPECT_TRUE(std::holds_alternative<ScanStateIdle>(state->scanState()));
        }
        // Progress and category keep the values of the stopped category.
        EXPECT_DOUBLE_EQ(state->scanProgress(), static_cast<double>(c.finishedBefore) / 10);
        // The shown category is the one at index finishedBefore, the one that was running when
        // stopped.
        EXPECT_EQ(state->currentScanCategory(),
                  displayName(defaultScanCategories()[c.finishedBefore]));

        kit.mainQueue.runAll();
        EXPECT_EQ(state->scanTicker().path(), "");  // the late report is dropped
        // Finishing the stopped scan afterwards stores nothing and requests no further category.
        // The scan count grows only by the finished scans plus the stopped one.
        finishNewest("/dropped", 99);
        kit.settle();
        EXPECT_EQ(kit.scanner.scans.count(), firstScan + c.finishedBefore + 1);
        EXPECT_EQ(state->categoryResults().size(), c.finishedBefore);
        EXPECT_EQ(state->totalJunkSize(), static_cast<int64_t>(c.finishedBefore) * 5);
        // A cancelled run leaves lastScanDate where it was.
        EXPECT_EQ(state->lastScanDate(), lastScan);
    }
}

// Destroying AppState must request a stop on the scanner's token. The first category is finished
// here, so the running scan is the second.
TEST_F(AppStateScanTest, TheContainerGoingAwayStopsTheRunningScan) {
    state->startScan(defaultScanCategories(), true);
    kit.mainQueue.runAll();
    finishNewest("/kept", 5);
    const size_t running = kit.scanner.scans.last();
    EXPECT_FALSE(kit.scanner.scans[running].stop.stop_requested());
    state.reset();
    EXPECT_TRUE(kit.scanner.scans[running].stop.stop_requested());
}

TEST_F(AppStateScanTest, AnEarlierRunThatReturnsLateNeverStoresIntoANewerOne) {
    // Scan 0 is userCache of a two-category run; its path report stays queued until the runAll
    // after the second startScan.
    state->startScan({CleaningCategory::userCache, CleaningCategory::trashBins}, true);
    kit.mainQueue.runAll();
    kit.scanner.reportPath(0, "/old/path");  // delivered only after the new run started

    // A new run starts while the first is still inside the engine.
    state->startScan({CleaningCategory::trashBins}, false);
    EXPECT_FALSE(kit.scanner.scans[0].stop.stop_requested());  // replaced, not stopped
    kit.mainQueue.runAll();
    // The old run's report arrives after the replacement and is dropped.
    EXPECT_EQ(state->scanTicker().path(), "");
    ASSERT_EQ(kit.scanner.scans.count(), 2u);
    kit.scanner.reportPath(1, "/new/path");
    kit.mainQueue.runAll();
    EXPECT_EQ(state->scanTicker().path(), "/new/path");

    // The categories complete out of order: the newer run's first.
    finishNewest("/trash/new", 30);
    // The newer, one-category run completes at once when its only scan finishes.
    EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
    // The old scan finishing later must neither store its userCache result nor request trashBins.
    kit.scanner.finishScan(0, {scannedItem("/cache/old", 70, CleaningCategory::userCache)});
    kit.settle();

    EXPECT_EQ(kit.scanner.scans.count(), 2u);  // the old walk did not go on to its next category
    EXPECT_EQ(storedCategories(), std::vector{CleaningCategory::trashBins});
    EXPECT_EQ(state->totalJunkSize(), 30);
    EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
}

TEST_F(AppStateScanTest, RescanReplacesOneCategoryAndForgetsOnlyItsSelectionChanges) {
    // Both categories finish with one item each, 100 and 20 bytes.
    state->startScan({CleaningCategory::userCache, CleaningCategory::trashBins}, true);
    kit.mainQueue.runAll();
    finishNewest("/cache/a", 100);
    finishNewest("/trash/b", 20);
    const CleanableItem cacheItem =
        state->categoryResults().at(CleaningCategory::userCache).items[0];
    const CleanableItem trashItem =
        state->categoryResults().at(CleaningCategory::trashBins).items[0];
    // Toggling each item once puts both ids into deselectedItems.
    state->toggleItemSelection(cacheItem);
    state->toggleItemSelection(trashItem);

    // Rescanning userCache forgets only that category's deselections; the trash item stays
    // deselected.
    state->rescanCategory(CleaningCategory::userCache);
    kit.mainQueue.runAll();
    EXPECT_FALSE(state->deselectedItems().contains(cacheItem.id));
    EXPECT_TRUE(state->deselectedItems().contains(trashItem.id));
    finishNewest("/cache/new", 7);
    // 7 from the new cache result plus 20 from the untouched trash result gives 27.
    EXPECT_EQ(state->totalJunkSize(), 27);  // the kept result counts too
    EXPECT_EQ(state->categoryResults().at(CleaningCategory::trashBins).items[0], trashItem);

    // A scan with reset forgets every selection change.
    state->startScan({CleaningCategory::trashBins}, true);
    // The reset happens synchronously in startScan, before any queued turn has run.
    EXPECT_TRUE(state->deselectedItems().empty());
    EXPECT_TRUE(state->categoryResults().empty());
    EXPECT_EQ(state->totalJunkSize(), 0);
}

TEST_F(AppStateScanTest, RescanDoesNothingWhileBusyOrOutsideTheDefaultCategories) {
    // languageFiles and smartScan are outside the default categories, and the Cleaning and
    // Scanning states refuse a rescan.
    state->rescanCategory(CleaningCategory::languageFiles);
    state->rescanCategory(CleaningCategory::smartScan);
    state->setScanState(ScanStateCleaning{0.5});
    state->rescanCategory(CleaningCategory::userCache);
    state->setScanState(ScanStateScanning{0.1, "User Cache"});
    state->rescanCategory(CleaningCategory::userCache);
    // settle drains any queued work, so a refused rescan cannot slip through in a later turn.
    kit.settle();
    EXPECT_EQ(kit.scanner.scans.count(), 0u);
}

TEST_F(AppStateScanTest, CancelChangesNothingUnlessScanning) {
    // Each state is set, then log.take discards the signals that setScanState caused, so only
    // cancelScan's signals are checked.
    test::AppStateSignalLog log(*state);
    for (ScanState s : {ScanState(ScanStateIdle{}), ScanState(ScanStateCompleted{}),
                        ScanState(ScanStateCleaned{}), ScanState(ScanStateCleaning{0.3})}) {
        state->setScanState(s);
        log.take();
        state->cancelScan();
        EXPECT_EQ(state->scanState(), s);
        EXPECT_TRUE(log.take().empty());
        EXPECT_FALSE(state->scanWasCancelled());
    }
}

TEST_F(AppStateScanTest, AWalkReplacedOrCancelledBeforeItsFirstTurnNeverReachesTheEngine) {
    // Both starts happen before any turn runs, so only the later run's walk reaches the scanner.
    state->startScan({CleaningCategory::userCache}, true);
    state->startScan({CleaningCategory::trashBins}, true);
    kit.mainQueue.runAll();
    EXPECT_EQ(kit.scanner.scannedCategories(), std::vector{CleaningCategory::trashBins});

    // This stops the running trashBins scan. The aiApps run is then cancelled before its first
    // turn, so the scan count stays at one.
    state->cancelScan();
    state->startScan({CleaningCategory::aiApps}, false);
    state->cancelScan();
    kit.mainQueue.runAll();
    EXPECT_EQ(kit.scanner.scans.count(), 1u);
    // Nothing was ever stored, so the cancelled run ends Idle rather than Completed.
    EXPECT_TRUE(std::holds_alternative<ScanStateIdle>(state->scanState()));
}

TEST_F(AppStateScanTest, CancelOfARescanKeepsThatCategorysEarlierResult) {
    state->startScan({CleaningCategory::trashBins}, true);
    kit.mainQueue.runAll();
    finishNewest("/trash/earlier", 20);
    // The result id shows whether the stored trashBins result is later replaced.
    const Uuid earlier = state->categoryResults().at(CleaningCategory::trashBins).id;

    state->rescanCategory(CleaningCategory::trashBins);
    kit.mainQueue.runAll();
    state->cancelScan();
    // The stopped rescan finishing afterwards must not replace the earlier result. The earlier
    // result keeps the state Completed.
    finishNewest("/trash/later", 50);
    EXPECT_EQ(state->categoryResults().at(CleaningCategory::trashBins).id, earlier);
    EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
}

TEST_F(AppStateScanTest, AnExcludedPathIsMissingFromTheNextResult) {
    const std::string home = kit.system.home();
    state->startScan({CleaningCategory::userCache}, true);
    kit.mainQueue.runAll();
    kit.scanner.finishScan(0, {scannedItem(home + "/Library/Caches/keep", 10),
                               scannedItem(home + "/Library/Caches/drop", 30)});
    // items[1] is the "drop" folder, 30 bytes.
    state->excludeItem(state->categoryResults().at(CleaningCategory::userCache).items[1]);

    state->rescanCategory(CleaningCategory::userCache);
    kit.mainQueue.runAll();
    // The engine finds the excluded folder again, and something inside it.
    kit.scanner.finishScan(1, {scannedItem(home + "/Library/Caches/keep", 10),
                               scannedItem(home + "/Library/Caches/drop", 30),
                               scannedItem(home + "/Library/Caches/drop/inner", 5)});
    const CategoryResult& result = state->categoryResults().at(CleaningCategory::userCache);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].path, home + "/Library/Caches/keep");
    EXPECT_EQ(result.totalSize, 10);
    EXPECT_EQ(state->totalJunkSize(), 10);
}

TEST_F(AppStateScanTest, AnEmptyListCompletesAtOnceWithTheResultsUnchanged) {
    state->startScan({CleaningCategory::trashBins}, true);
    kit.mainQueue.runAll();
    finishNewest("/trash/x", 20);
    kit.settle();

    // Passing false for the reset keeps the earlier trashBins result.
    state->startScan({}, false);
    // One turn is enough: with no categories the walk completes without calling the scanner.
    kit.mainQueue.runOne();
    EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
    EXPECT_EQ(state->scanProgress(), 1.0);
    EXPECT_EQ(kit.scanner.scans.count(), 1u);
    EXPECT_EQ(storedCategories(), std::vector{CleaningCategory::trashBins});
}

}  // namespace
}  // namespace sorvane

/*
 * Tests cleanup runs on the state container: which starts are ignored, and how a run's ordinary
 * pass and optional administrator pass merge into the stored category results. It also checks how
 * progress, completion feedback and the final scan state follow. Results are first stored through
 * a real scan driven by the kit's scanner; runs are then started, and the cleaner's recorded
 * requests are finished by index. Selection and category runs start their body in a later main
 * turn, while clean() with items starts in the caller's turn. AppStateSignalLog records fired
 * change signals, so ignored starts can be shown to emit nothing.
 */
#include <gtest/gtest.h>

#include "state/AppState.h"
#include "support/AppStateSignalLog.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using test::scannedItem;

// Builds an outcome that removed each given item: its path is recorded, its size is added to the
// freed bytes and the count rises by one. For example, items of 100 and 50 bytes give 150 freed
// and a count of 2.
CleanupOutcome removed(std::initializer_list<const CleanableItem*> items) {
    CleanupOutcome outcome;
    for (const CleanableItem* item : items) {
        outcome.removedPaths.insert(item->path);
        outcome.freedBytes += item->size;
        ++outcome.cleanedCount;
    }
    return outcome;
}

class AppStateCleanupTest : public ::testing::Test {
protected:
    void SetUp() override { state = kit.makeState(); }

    // Stores `items` as the results of their categories through a finished scan; returns the
    // stored copies by path.
    void store(const std::vector<CleanableItem>& items) {
        // Groups items by category and keeps the order in which categories first appear, so the
        // scan covers each category once and finishes them in that order.
        std::map<CleaningCategory, std::vector<CleanableItem>> byCategory;
        std::vector<CleaningCategory> order;
        for (const CleanableItem& item : items) {
            if (!byCategory.contains(item.category)) order.push_back(item.category);
            byCategory[item.category].push_back(item);
        }
        // Starts a scan over those categories; settle lets the kit's scanner receive the request.
        state->startScan(order, true);
        kit.settle();
        for (CleaningCategory category : order) {
            // Each category is finished in turn with its items; last() takes the newest scan
            // request.
            kit.scanner.finishScan(kit.scanner.scans.last(), byCategory[category]);
        }
        kit.settle();
        // The scan ends with a disk read, finished here with empty figures so that the scan
        // completes.
        kit.scanner.diskReads.finish(kit.scanner.diskReads.last(), DiskInfo{});
    }
    // The first pass's request, after the run's body has started.
    const test::FakeCleanupService::Clean& startedPass() {
        // Runs the queued main turn that starts the run's body, then checks that exactly one clean
        // request was made.
        kit.mainQueue.runAll();
        EXPECT_EQ(kit.cleaner.cleans.count(), 1u);
        return kit.cleaner.cleans[0];
    }
    static std::vector<std::string> paths(const std::vector<CleanableItem>& items) {
        std::vector<std::string> out;
        for (const CleanableItem& item : items) out.push_back(item.path);
        return out;
    }
    std::vector<std::string> storedPaths(CleaningCategory category) const {
        // Returns no paths when the category has no stored entry, as happens once a run empties
        // it.
        auto found = state->categoryResults().find(category);
        return found == state->categoryResults().end() ? std::vector<std::string>{}
                                                       : paths(found->second.items);
    }

    test::StateTestKit kit;
    std::unique_ptr<AppState> state;
};

TEST_F(AppStateCleanupTest, StartsThatFindNothingToDoChangeNothing) {
    // /a is stored with false as its last argument; once b is toggled below, nothing is
    // effectively selected.
    store({scannedItem("/a", 10, CleaningCategory::userCache, false),
           scannedItem("/b", 20, CleaningCategory::userCache)});
    // A copy of b, so it can be toggled and passed by id after the stored results change.
    const CleanableItem b = state->categoryResults().at(CleaningCategory::userCache).items[1];
    test::AppStateSignalLog log(*state);

    // An id set that matches no stored item starts nothing.
    state->cleanSelectedItems(std::unordered_set<Uuid>{Uuid::generate()});  // matches none
    state->toggleItemSelection(b);
    // Drops the toggle's signals, so only the starts below are checked.
    log.take();
    state->cleanSelectedItems();                                // nothing effectively selected
    state->cleanSelectedItems(std::unordered_set<Uuid>{b.id});  // in the set, no longer chosen
    state->cleanCategory(CleaningCategory::trashBins);          // no result for it
    kit.settle();
    EXPECT_TRUE(log.names().empty());
    EXPECT_EQ(kit.cleaner.cleans.count(), 0u);

    // While scanning or cleaning, every kind of start is ignored, even with b selected again.
    for (const ScanState& busy :
         {ScanState{ScanStateScanning{0, "x"}}, ScanState{ScanStateCleaning{0}}}) {
        state->setScanState(busy);
        state->toggleItemSelection(b);
        log.take();
        state->cleanSelectedItems();
        state->cleanCategory(CleaningCategory::userCache);
        bool done = false;
        state->clean({b}, [&] { done = true; });
        EXPECT_TRUE(done);  // an ignored run is over at once
        kit.settle();
        EXPECT_TRUE(log.names().empty());
        EXPECT_EQ(kit.cleaner.cleans.count(), 0u);
        // Toggles b back, so the next busy state begins from the same selection.
        state->toggleItemSelection(b);
    }
}

TEST_F(AppStateCleanupTest, ARunMergesTheAdministratorPassAndRebuildsTheResults) {
    // Stores three cache items, one trash item and a zero-sized log; /cache/c and /logs/old are
    // stored with false.
    store({scannedItem("/cache/a", 100), scannedItem("/cache/b", 200),
           scannedItem("/cache/c", 300, CleaningCategory::userCache, false),
           scannedItem("/trash/x", 50, CleaningCategory::trashBins),
           scannedItem("/logs/old", 0, CleaningCategory::systemJunk, false)});
    const auto& cache = state->categoryResults().at(CleaningCategory::userCache).items;
    const CleanableItem a = cache[0], b = cache[1], c = cache[2];
    const CleanableItem x = state->categoryResults().at(CleaningCategory::trashBins).items[0];
    state->toggleItemSelection(c);  // chosen by the user
    // A category whose last scan found nothing keeps an empty entry until a run rebuilds it.
    state->rescanCategory(CleaningCategory::nodeCache);
    kit.settle();
    kit.scanner.finishScan(kit.scanner.scans.last(), {});
    kit.settle();
    kit.scanner.diskReads.finish(kit.scanner.diskReads.last(), DiskInfo{});
    ASSERT_TRUE(state->categoryResults().contains(CleaningCategory::nodeCache));
    // The cache entry's id is kept to show that the run replaces the entry rather than editing it.
    const Uuid oldCacheId = state->categoryResults().at(CleaningCategory::userCache).id;
    // Advancing the clock lets the run's cleaned date be matched against now().
    kit.system.clock.advance(std::chrono::minutes(5));

    state->cleanSelectedItems();
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaning{0}});
    EXPECT_EQ(kit.cleaner.cleans.count(), 0u);  // the run body comes in a later turn
    const auto& pass = startedPass();
    // The pass holds the selected items in stored order across categories: the three cache items
    // and the trash item, but not the unselected log.
    EXPECT_EQ(paths(pass.items),
              (std::vector<std::string>{"/cache/a", "/cache/b", "/cache/c", "/trash/x"}));

    // Progress is posted from the engine's thread and applied in main turns.
    kit.cleaner.reportProgress(0, 0.25);
    // The report is not applied until a main turn runs.
    EXPECT_EQ(state->cleanProgress(), 0);
    kit.mainQueue.runAll();
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaning{0.25}});
    EXPECT_EQ(state->cleanProgress(), 0.25);

    CleanupOutcome first = removed({&a, &x});
    first.messages = {"first"};
    // The first pass removes a and x and hands b and c on as administrator candidates.
    first.adminCandidates = {b, c};
    kit.cleaner.cleans.finish(0, first);
    ASSERT_EQ(kit.cleaner.adminCleans.count(), 1u);
    EXPECT_EQ(paths(kit.cleaner.adminCleans[0]),
              (std::vector<std::string>{"/cache/b", "/cache/c"}));
    EXPECT_TRUE(std::holds_alternative<ScanStateCleaning>(state->scanState()));  // awaited

    CleanupOutcome admin = removed({&b});
    admin.messages = {"admin"};
    admin.adminCandidates = {c};  // ignored
    kit.cleaner.adminCleans.finish(0, admin);

    // Something was removed, so the run ends Cleaned; the freed space is a 100 + x 50 + b 200 =
    // 350.
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaned{}});
    EXPECT_EQ(state->totalFreedSpace(), 350);
    EXPECT_EQ(state->lastCleanedDate(), kit.system.clock.now());
    // Only c remains in the cache entry, its total drops to c's 300 bytes, and the entry gets a
    // new id.
    EXPECT_EQ(storedPaths(CleaningCategory::userCache), (std::vector<std::string>{"/cache/c"}));
    EXPECT_NE(state->categoryResults().at(CleaningCategory::userCache).id, oldCacheId);
    EXPECT_EQ(state->categoryResults().at(CleaningCategory::userCache).totalSize, 300);
    // Emptied entries go, and so does one that had no items at all.
    EXPECT_FALSE(state->categoryResults().contains(CleaningCategory::trashBins));
    EXPECT_FALSE(state->categoryResults().contains(CleaningCategory::nodeCache));
    // The log entry stays because none of its items were in the run; total junk is c's 300 plus
    // the log's 0.
    EXPECT_TRUE(state->categoryResults().contains(CleaningCategory::systemJunk));
    EXPECT_EQ(state->totalJunkSize(), 300);
    EXPECT_TRUE(state->selectedCleanupItems().contains(c.id));  // still there, still chosen
    // A full run that removed items plays the haptic and then the completion sound.
    EXPECT_EQ(kit.feedback.events, (std::vector<std::string>{"haptic", "sound:complete"}));
    // /cache/c survived: the failure state names it (access is present).
    EXPECT_EQ(state->cleanError(),
              "Couldn't remove c. They may be in use or protected by the system.");
    EXPECT_EQ(paths(state->pendingPermissionRetryItems()), (std::vector<std::string>{"/cache/c"}));

    // A late report of the finished run changes nothing; the disk figures are asked for later.
    kit.cleaner.reportProgress(0, 1.0);
    kit.mainQueue.runAll();
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaned{}});
    // cleanProgress keeps 0.25, the last value applied while the run was active.
    EXPECT_EQ(state->cleanProgress(), 0.25);
    EXPECT_EQ(kit.scanner.diskReads.pending().size(), 1u);
}

TEST_F(AppStateCleanupTest, ACancelledAdministratorPassLeavesEveryCandidateAsAFailure) {
    store({scannedItem("/s/one", 10), scannedItem("/s/two", 20), scannedItem("/s/three", 30),
           scannedItem("/s/four", 40)});
    // All four items are stored selected, so all four go to the first pass.
    state->cleanSelectedItems();
    startedPass();
    const auto& items = state->categoryResults().at(CleaningCategory::userCache).items;
    CleanupOutcome first = removed({&items[0]});
    first.adminCandidates = {items[1], items[2], items[3]};
    kit.cleaner.cleans.finish(0, first);
    kit.cleaner.adminCleans.finish(0, CleanupOutcome{});  // the password dialog was dismissed

    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaned{}});
    EXPECT_TRUE(state->lastCleanupHadFailures());
    // All three candidates survive; two are named and the third is counted, giving "two, three and
    // 1 more".
    EXPECT_EQ(
        state->cleanError(),
        "Couldn't remove two, three and 1 more. They may be in use or protected by the system.");
    EXPECT_EQ(paths(state->pendingPermissionRetryItems()),
              (std::vector<std::string>{"/s/two", "/s/three", "/s/four"}));
    // Survivors stay stored, so the entry keeps exactly the three candidates.
    EXPECT_EQ(storedPaths(CleaningCategory::userCache),
              (std::vector<std::string>{"/s/two", "/s/three", "/s/four"}));
}

TEST_F(AppStateCleanupTest, ACategoryRunTouchesOnlyItsCategoryAndNeverPlaysFeedback) {
    store({scannedItem("/c/1", 10), scannedItem("/c/2", 20),
           scannedItem("/t/1", 5, CleaningCategory::trashBins),
           scannedItem("/t/2", 0, CleaningCategory::trashBins, false)});
    const auto& cache = state->categoryResults().at(CleaningCategory::userCache).items;
    const CleanableItem one = cache[0];
    // Cleans one user-cache item chosen by id; the trash items are not part of this run.
    state->cleanCategory(CleaningCategory::userCache, std::unordered_set<Uuid>{one.id});
    EXPECT_EQ(paths(startedPass().items), (std::vector<std::string>{"/c/1"}));
    // The engine found the trash item's path gone too, but the trash entry is not rebuilt.
    CleanupOutcome outcome = removed({&one});
    outcome.removedPaths.insert("/t/1");
    const Uuid trashId = state->categoryResults().at(CleaningCategory::trashBins).id;
    kit.cleaner.cleans.finish(0, outcome);

    // There are no candidates, so there is no administrator pass.
    EXPECT_EQ(kit.cleaner.adminCleans.count(), 0u);
    EXPECT_EQ(storedPaths(CleaningCategory::userCache), (std::vector<std::string>{"/c/2"}));
    // The trash entry keeps its id, so it was not rebuilt even though /t/1 appears among the
    // removed paths.
    EXPECT_EQ(state->categoryResults().at(CleaningCategory::trashBins).id, trashId);
    // Total junk is /c/2's 20 plus the trash items' 5 and 0, which makes 25.
    EXPECT_EQ(state->totalJunkSize(), 25);
    // A category run plays no feedback, even though it removed an item.
    EXPECT_TRUE(kit.feedback.events.empty());
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaned{}});
    EXPECT_FALSE(state->lastCleanupHadFailures());
}

TEST_F(AppStateCleanupTest, ARunThatRemovedNothingCompletesWithoutFeedback) {
    // The items are one with an empty path, a runtime identifier that is not a path, and two
    // protected paths. The outcome lists none of them as removed.
    store({scannedItem("", 3, CleaningCategory::dockerCache),
           scannedItem("simctl-runtime:ABC", 7, CleaningCategory::xcodeJunk),
           scannedItem("/protected/p", 9, CleaningCategory::systemJunk),
           scannedItem("/protected/o", 9, CleaningCategory::systemJunk)});
    state->cleanSelectedItems();
    startedPass();
    CleanupOutcome outcome;
    outcome.freedBytes = 12;  // a managed action may report a gain without an item
    outcome.protectedPaths = {"/protected/p", "/protected/o"};
    kit.cleaner.cleans.finish(0, outcome);

    // No item was removed, so the run ends Completed rather than Cleaned and records no cleaned
    // date. The freed bytes still count.
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCompleted{}});
    EXPECT_EQ(state->totalFreedSpace(), 12);
    EXPECT_FALSE(state->lastCleanedDate().has_value());
    EXPECT_TRUE(kit.feedback.events.empty());
    // Neither the action, the runtime nor the protected paths count as failures.
    EXPECT_FALSE(state->lastCleanupHadFailures());
    // All four items remain stored.
    EXPECT_EQ(state->totalItemCount(), 4);
    // Protected paths are logged sorted, so /protected/o comes before /protected/p.
    EXPECT_TRUE(kit.system.log.contains(
        "Skipped 2 macOS-protected item(s): /protected/o, /protected/p", LogLevel::info));
    EXPECT_EQ(kit.system.log.lines().back().source, "survivingItems(from:result:)");
}

TEST_F(AppStateCleanupTest, TheSoundFollowsTheSettingAndHapticsAlwaysPlay) {
    struct Case {
        // Each case sets, removes or mistypes the sound setting and lists the feedback events
        // expected.
        std::optional<PlistValue> setting;
        std::vector<std::string> events;
    };
    const std::vector<std::string> both = {"haptic", "sound:complete"};
    // Only an explicit false silences the sound. A missing key or a value of another type, such as
    // the string "off", still plays it.
    for (const Case& c : {Case{std::nullopt, both}, Case{PlistValue(true), both},
                          Case{PlistValue(false), {"haptic"}}, Case{PlistValue("off"), both}}) {
        if (c.setting) {
            kit.system.defaults.set("Sorvane.SoundEffects", *c.setting);
        } else {
            kit.system.defaults.remove("Sorvane.SoundEffects");
        }
        kit.feedback.events.clear();
        playCompletionFeedback(kit.feedback, kit.system.defaults);
        EXPECT_EQ(kit.feedback.events, c.events);
    }
}

TEST_F(AppStateCleanupTest, AProgressReportOfAnEarlierRunIsDropped) {
    store({scannedItem("/a", 10), scannedItem("/b", 10)});
    const auto items = state->categoryResults().at(CleaningCategory::userCache).items;
    bool firstDone = false;
    state->clean({items[0]}, [&] { firstDone = true; });
    ASSERT_EQ(kit.cleaner.cleans.count(), 1u);  // started in the caller's turn
    kit.cleaner.cleans.finish(0, removed({&items[0]}));
    // The completion runs as soon as the pass finishes.
    EXPECT_TRUE(firstDone);

    state->clean({items[1]});
    kit.cleaner.reportProgress(0, 0.9);  // the first run's engine, late
    kit.mainQueue.runAll();
    // The first run's late report is dropped, which leaves the new run at 0.
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaning{0}});
    // Report index 1 belongs to the current run, so it is applied.
    kit.cleaner.reportProgress(1, 0.5);
    kit.mainQueue.runAll();
    EXPECT_EQ(state->scanState(), ScanState{ScanStateCleaning{0.5}});
}

}  // namespace
}  // namespace sorvane

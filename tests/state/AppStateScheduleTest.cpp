/*
 * Tests how AppState runs scheduled scans. launch stores a ScheduleConfig as JSON data under the
 * scheduler's settings key, marks onboarding complete and builds the state, so the scheduler reads
 * the config at construction. letTheRunFallDue moves both the fake clock and the fake timers by
 * one hour and drains the main queue, so the hourly trigger fires and its run starts. Tests cover
 * the guard that decides whether a run may start, filtering to default categories, the quiet scan
 * path, the completion notification, the auto-clean size minimum and stopping a run.
 */
#include <gtest/gtest.h>

#include "state/AppState.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using test::scannedItem;

class AppStateScheduleTest : public ::testing::Test {
protected:
    // A container whose scheduler was given `config` at launch, with onboarding complete.
    void launch(const ScheduleConfig& config) {
        const std::string json = config.encodeJson();
        kit.system.defaults.set(settings::scheduleConfig.key,
                                PlistValue(PlistData(json.begin(), json.end())));
        kit.system.defaults.set("Sorvane.OnboardingComplete", PlistValue(true));
        // Passing true gives the scheduler its trigger, as the first test shows by contrast with
        // makeState(false).
        state = kit.makeState(true);
        kit.settle();
        // A disk read requested at launch is finished here, so no scanner work is left outstanding
        // when the test body starts.
        if (kit.scanner.diskReads.count() > 0) kit.scanner.diskReads.finish(0, DiskInfo{});
    }
    // An hourly interval means a run falls due one hour after launch.
    static ScheduleConfig enabled(std::vector<CleaningCategory> categories) {
        ScheduleConfig config;
        config.isEnabled = true;
        config.interval = ScheduleInterval::hours1;
        config.categoriesToScan = std::move(categories);
        return config;
    }
    // Lets an hour pass: the run falls due and its trigger has run.
    void letTheRunFallDue() {
        // Both fakes move: the dates come from the clock, while the trigger fires from the timers.
        kit.system.clock.advance(1h);
        kit.timers.advance(1h);
        kit.mainQueue.runAll();
    }
    // Finishes every pending scan in order, each with the items given for its category.
    void finishScans(const std::map<CleaningCategory, std::vector<CleanableItem>>& items) {
        // Each finishScan requests the next category, so the pending list keeps gaining scans
        // until the walk ends. Categories missing from the map finish with no items.
        while (!kit.scanner.scans.pending().empty()) {
            const size_t index = kit.scanner.scans.pending().front();
            const CleaningCategory category = kit.scanner.scans[index].category;
            auto found = items.find(category);
            kit.scanner.finishScan(
                index, found == items.end() ? std::vector<CleanableItem>{} : found->second);
        }
    }

    test::StateTestKit kit;
    std::unique_ptr<AppState> state;
};

// The same enabled config is stored, but without the onboarding flag the trigger is attached yet
// not armed.
TEST_F(AppStateScheduleTest, WithoutOnboardingTheSchedulerGetsItsTriggerButIsNotArmed) {
    ScheduleConfig config = enabled(defaultScanCategories());
    const std::string json = config.encodeJson();
    kit.system.defaults.set(settings::scheduleConfig.key,
                            PlistValue(PlistData(json.begin(), json.end())));
    state = kit.makeState(true);
    EXPECT_TRUE(state->scheduler().hasTrigger());
    EXPECT_FALSE(state->scheduler().isArmed());

    // makeState(false) builds a state whose scheduler gets no trigger at all.
    auto quiet = kit.makeState(false);
    EXPECT_FALSE(quiet->scheduler().hasTrigger());
    EXPECT_FALSE(quiet->scheduler().isArmed());
}

TEST_F(AppStateScheduleTest, ARunRefusedByTheGuardStillMovesAndSavesItsDates) {
    launch(enabled({CleaningCategory::userCache}));
    // Cleaning makes the guard refuse the run that falls due.
    state->setScanState(ScanStateCleaning{0.5});
    const Date due = kit.system.clock.now() + 1h;
    letTheRunFallDue();
    EXPECT_EQ(kit.scanner.scans.count(), 0u);
    // The refused run still records due as its last run and schedules the next one an interval
    // later.
    EXPECT_EQ(state->scheduler().config().lastRunDate, due);
    EXPECT_EQ(state->scheduler().config().nextRunDate, due + 1h);
    const auto stored = kit.system.defaults.data(settings::scheduleConfig.key);
    ASSERT_TRUE(stored.present());
    // The moved dates are saved: decoding the stored data gives back the scheduler's current
    // config.
    EXPECT_EQ(ScheduleConfig::decodeJson(std::string(stored.value.begin(), stored.value.end())),
              state->scheduler().config());
    // Not tried again at the next tick: the next attempt is an interval later.
    state->setScanState(ScanStateIdle{});
    kit.system.clock.advance(60s);
    kit.timers.advance(60s);
    kit.mainQueue.runAll();
    EXPECT_EQ(kit.scanner.scans.count(), 0u);
}

TEST_F(AppStateScheduleTest, TheGuard) {
    state = kit.makeState();
    struct Case {
        ScanState scanState;
        bool appIsActive;
        bool canRun;
    };
    // Idle and Cleaned may run whether or not the app is active. Completed may run only when the
    // app is in the background. Scanning and Cleaning never may.
    const std::vector<Case> cases = {
        {ScanStateIdle{}, true, true},
        {ScanStateCleaned{}, true, true},
        {ScanStateCompleted{}, false, true},
        {ScanStateCompleted{}, true, false},
        {ScanStateScanning{0, "x"}, false, false},
        {ScanStateCleaning{0}, false, false},
    };
    for (const Case& c : cases) {
        state->setScanState(c.scanState);
        EXPECT_EQ(state->canRunScheduledScan(c.appIsActive), c.canRun)
            << c.scanState.index() << " active " << c.appIsActive;
    }
    // A run asks the application whether it is in front.
    state->setScanState(ScanStateCompleted{});
    bool active = true;
    // runScheduledScan takes no argument; it reads the app's activity through this query.
    state->setApplicationActiveQuery([&] { return active; });
    state->runScheduledScan();
    EXPECT_EQ(kit.scanner.scans.count(), 0u);
    active = false;
    state->runScheduledScan();
    EXPECT_EQ(kit.scanner.scans.count(), 1u);
    state->cancelScan();

    // An open access request keeps scheduled runs away.
    state->setScanState(ScanStateIdle{});
    // With the probe answering no, requestAccess leaves an access request open.
    kit.accessProbe.answer(false);
    state->permissionCoordinator().requestAccess(PermissionCoordinator::PromptContext::general(),
                                                 {}, [] {});
    EXPECT_FALSE(state->canRunScheduledScan(false));
}

TEST_F(AppStateScheduleTest, OnlyDefaultCategoriesAreScannedAndNoneLeftChangesNothing) {
    // Neither category is a default one, so nothing is scanned and the Cleaned state is kept. The
    // run still counts, so lastRunDate is set.
    launch(enabled({CleaningCategory::purgeableSpace, CleaningCategory::languageFiles}));
    const CleanableItem kept = scannedItem("/k", 10);
    state->setScanState(ScanStateCleaned{});
    letTheRunFallDue();
    EXPECT_EQ(kit.scanner.scans.count(), 0u);
    EXPECT_TRUE(std::holds_alternative<ScanStateCleaned>(state->scanState()));
    EXPECT_TRUE(state->scheduler().config().lastRunDate.has_value());

    state->scheduler().setConfig(
        enabled({CleaningCategory::purgeableSpace, CleaningCategory::trashBins,
                 CleaningCategory::userCache}));
    // After filtering, trashBins and userCache remain, and only the first is requested until it
    // finishes.
    state->runScheduledScan();
    EXPECT_EQ(kit.scanner.scannedCategories(),
              (std::vector<CleaningCategory>{CleaningCategory::trashBins}));  // one at a time
}

TEST_F(AppStateScheduleTest, ARunScansQuietlyAndNotifiesTheTotalOfTheStoredResults) {
    // User Cache is listed twice: scanned twice, the second result replaces the first and the
    // total counts it once.
    launch(enabled(
        {CleaningCategory::userCache, CleaningCategory::trashBins, CleaningCategory::userCache}));
    // An earlier interactive scan's results and selection changes are forgotten.
    state->startScan({CleaningCategory::systemJunk}, true);
    kit.settle();
    // Scan 0 is this interactive systemJunk scan; its result and the deselection made next are
    // what the scheduled run must forget.
    kit.scanner.finishScan(0, {scannedItem("/old", 5, CleaningCategory::systemJunk)});
    state->toggleItemSelection(state->categoryResults().begin()->second.items[0]);
    kit.settle();
    // The interactive scan's completion queued a disk read, which is finished here so it does not
    // count against the run.
    kit.scanner.diskReads.finish(kit.scanner.diskReads.last(), DiskInfo{});
    const size_t before = kit.scanner.scans.count();
    std::vector<double> progress;
    QObject::connect(state.get(), &AppState::scanProgressChanged,
                     [&] { progress.push_back(state->scanProgress()); });

    // The run starts synchronously in the trigger's turn, clearing results and selection before
    // its first scan.
    letTheRunFallDue();
    ASSERT_EQ(kit.scanner.scans.count(), before + 1);
    EXPECT_FALSE(kit.scanner.scans[before].onPath);  // no path reports
    EXPECT_TRUE(state->categoryResults().empty());
    EXPECT_TRUE(state->deselectedItems().empty());
    EXPECT_EQ(state->currentScanCategory(), "User Cache");
    // Both userCache scans return /c. The second replaces the first, so the total is 1,000,000 +
    // 500,000 = 1,500,000 bytes, notified as 1.5 MB.
    finishScans(
        {{CleaningCategory::userCache, {scannedItem("/c", 1'000'000)}},
         {CleaningCategory::trashBins, {scannedItem("/t", 500'000, CleaningCategory::trashBins)}}});

    EXPECT_EQ(kit.scanner.scans.count(), before + 3);
    EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
    // Three entries give progress steps of one third each, from 0 to 1.
    EXPECT_EQ(progress, (std::vector<double>{0, 1.0 / 3, 2.0 / 3, 1}));
    EXPECT_EQ(state->lastScanDate(), kit.system.clock.now());
    EXPECT_EQ(state->totalJunkSize(), 1'500'000);
    ASSERT_EQ(kit.notifier.posted.size(), 1u);
    EXPECT_EQ(kit.notifier.posted[0].title, "Velvoro");
    EXPECT_EQ(kit.notifier.posted[0].body, "Found 1.5 MB of junk files.");
    EXPECT_FALSE(kit.notifier.posted[0].identifier.empty());
    EXPECT_EQ(kit.cleaner.cleans.count(), 0u);  // no auto-clean configured
    EXPECT_EQ(kit.mainQueue.pending(), 0u);     // and no disk refresh of its own
}

TEST_F(AppStateScheduleTest, AutoCleanStartsAtExactlyTheMinimumAndNotOneByteBelow) {
    // 100 * 1024 * 1024 is 104,857,600 bytes, the minimum this test checks; the second case is one
    // byte short. Both show as 104.9 MB, because the notification divides by 1,000,000.
    for (int64_t size : {int64_t{100 * 1024 * 1024}, int64_t{100 * 1024 * 1024 - 1}}) {
        SCOPED_TRACE(size);
        // A fresh kit for each case starts scan indices at 0 and leaves the notifier empty.
        test::StateTestKit local;
        ScheduleConfig config = enabled({CleaningCategory::userCache});
        config.autoClean = true;
        const std::string json = config.encodeJson();
        local.system.defaults.set(settings::scheduleConfig.key,
                                  PlistValue(PlistData(json.begin(), json.end())));
        // runScheduledScan is called directly, so no trigger or timer is needed here.
        auto scheduled = local.makeState();
        scheduled->runScheduledScan();
        // Unselected items do not count towards the minimum.
        local.scanner.finishScan(0,
                                 {scannedItem("/big", size),
                                  scannedItem("/off", 5000, CleaningCategory::userCache, false)});
        // The notification names what was found, before any cleanup.
        ASSERT_EQ(local.notifier.posted.size(), 1u);
        EXPECT_EQ(local.notifier.posted[0].body, "Found 104.9 MB of junk files.");
        // Auto-clean starts in a later main-queue turn, after the notification is posted.
        local.mainQueue.runAll();
        const bool cleans = size == 100 * 1024 * 1024;
        ASSERT_EQ(local.cleaner.cleans.count(), cleans ? 1u : 0u);
        if (cleans) {
            ASSERT_EQ(local.cleaner.cleans[0].items.size(), 1u);
            // Only the selected item is handed to the cleaner.
            EXPECT_EQ(local.cleaner.cleans[0].items[0].path, "/big");
        }
    }
}

TEST_F(AppStateScheduleTest, NotificationOffPostsNothingAndAStoppedRunEndsSilently) {
    ScheduleConfig config = enabled({CleaningCategory::userCache, CleaningCategory::trashBins});
    config.notifyOnCompletion = false;
    launch(config);
    letTheRunFallDue();
    // trashBins is missing from the map, so it finishes with no items.
    finishScans({{CleaningCategory::userCache, {scannedItem("/c", 10)}}});
    EXPECT_TRUE(std::holds_alternative<ScanStateCompleted>(state->scanState()));
    EXPECT_TRUE(kit.notifier.posted.empty());

    config.notifyOnCompletion = true;
    config.autoClean = true;
    // A zero minimum means any found size would start a cleanup if the run completed.
    config.minimumCleanSize = 0;
    state->scheduler().setConfig(config);
    state->runScheduledScan();  // completed, and the application is in the background
    const size_t first = kit.scanner.scans.last();
    EXPECT_EQ(kit.scanner.scans[first].category, CleaningCategory::userCache);
    state->cancelScan();  // the Stop control: only the token ends the run
    EXPECT_FALSE(kit.scanner.scans[first].stop.stop_requested());
    // Finishing the stopped scan stores nothing, requests no next category, and posts no
    // notification or cleanup.
    kit.scanner.finishScan(first, {scannedItem("/late", 10)});
    EXPECT_EQ(kit.scanner.scans.count(), first + 1);
    EXPECT_TRUE(state->categoryResults().empty());
    kit.settle();
    EXPECT_TRUE(kit.notifier.posted.empty());
    EXPECT_EQ(kit.cleaner.cleans.count(), 0u);
}

}  // namespace
}  // namespace sorvane

/*
 * Tests the scheduler service over the state test kit's fake defaults, clock, timers and main
 * queue. Each test builds a scheduler over the kit and checks four things: what it loads from the
 * schedule key, what it computes on start, what it saves back, and when its checks and trigger
 * run. store writes a config as JSON bytes under that key, and stored decodes whatever is there.
 * Time moves only through elapse, so the dates the scheduler records stay in step with the timer
 * ticks that fire its checks.
 */
#include "state/SchedulerService.h"

#include <gtest/gtest.h>

#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

class SchedulerServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<SchedulerService> makeScheduler() {
        // Each call builds a fresh scheduler over the same kit, so a test can store a config and
        // then construct again to exercise loading.
        return std::make_unique<SchedulerService>(kit.system.defaults, kit.system.clock, kit.timers,
                                                  kit.mainQueue);
    }
    Date now() const { return kit.system.clock.now(); }
    void store(const ScheduleConfig& config) {
        const std::string json = config.encodeJson();
        kit.system.defaults.set(settings::scheduleConfig.key,
                                PlistValue(PlistData(json.begin(), json.end())));
    }
    std::optional<ScheduleConfig> stored() const {
        auto data = kit.system.defaults.data(settings::scheduleConfig.key);
        // An absent key gives nullopt, so a test can compare stored() against an expected config.
        if (!data.present()) return std::nullopt;
        return ScheduleConfig::decodeJson(
            std::string_view(reinterpret_cast<const char*>(data.value.data()), data.value.size()));
    }
    // Both clocks move together: the wall clock the dates come from and the timers' time.
    void elapse(std::chrono::seconds step) {
        kit.system.clock.advance(step);
        kit.timers.advance(step);
    }

    test::StateTestKit kit;
};

TEST_F(SchedulerServiceTest, NothingStoredGivesTheDefaultsAndWritesNothing) {
    auto scheduler = makeScheduler();
    const ScheduleConfig& config = scheduler->config();
    EXPECT_FALSE(config.isEnabled);
    EXPECT_EQ(config.interval, ScheduleInterval::daily);
    EXPECT_EQ(config.categoriesToScan, defaultScanCategories());
    EXPECT_EQ(config.categoriesToScan.size(), 10u);
    EXPECT_TRUE(config.notifyOnCompletion);
    EXPECT_EQ(config.minimumCleanSize, 100 * 1024 * 1024);
    EXPECT_FALSE(config.lastRunDate || config.nextRunDate);

    scheduler->start();  // scheduling is off: nothing is armed or computed
    EXPECT_FALSE(scheduler->isArmed());
    EXPECT_EQ(kit.timers.activeTimers(), 0u);
    EXPECT_EQ(kit.system.defaults.writeCount(), 0u);
}

TEST_F(SchedulerServiceTest, LaunchClearsBothDatesWhenTheNextRunIsDueWithinAMinuteOrOverdue) {
    struct Case {
        std::chrono::seconds nextRunFromNow;
        bool kept;
    };
    // The boundary is a full minute: a next run 60 s away keeps both dates, 59 s clears them, and
    // so does one 48 h overdue.
    for (const Case& c : {Case{30s, false}, Case{-48h, false}, Case{59s, false}, Case{60s, true},
                          Case{10min, true}}) {
        SCOPED_TRACE(c.nextRunFromNow.count());
        ScheduleConfig config;
        config.isEnabled = true;
        config.interval = ScheduleInterval::hours3;
        config.lastRunDate = now() - 2h;
        config.nextRunDate = now() + c.nextRunFromNow;
        store(config);
        // Taken after store, so the count checked after construction covers only the scheduler's
        // own writes.
        const size_t writes = kit.system.defaults.writeCount();

        auto scheduler = makeScheduler();
        EXPECT_EQ(scheduler->config().nextRunDate.has_value(), c.kept);
        EXPECT_EQ(scheduler->config().lastRunDate.has_value(), c.kept);
        EXPECT_EQ(kit.system.defaults.writeCount(), writes);  // the load saves nothing

        scheduler->start();
        // Counted from the last run when it was kept, from now when the dates were cleared.
        const Date expected = (c.kept ? *config.lastRunDate : now()) + 3h;
        // For the 10 min case the stored next run is not kept as is: start recomputes from the
        // last run, now - 2h + 3h = now + 1h. For a cleared case it is now + 3h.
        EXPECT_EQ(scheduler->config().nextRunDate, expected);
        EXPECT_EQ(stored()->nextRunDate, expected);
        EXPECT_TRUE(scheduler->isArmed());
    }
}

TEST_F(SchedulerServiceTest, ACorruptStoredValueGivesTheDefaultsAndTheNextSaveReplacesIt) {
    ScheduleConfig config;
    config.isEnabled = true;
    std::string json = config.encodeJson();
    // The quoted key is 18 characters. Renaming it leaves valid JSON that lacks that field.
    json.replace(json.find("\"minimumCleanSize\""), 18, "\"minimumCleanSizeX\"");
    kit.system.defaults.set(settings::scheduleConfig.key,
                            PlistValue(PlistData(json.begin(), json.end())));

    auto scheduler = makeScheduler();
    // The stored value had isEnabled set, yet the result equals a default config: nothing is taken
    // from the bad data.
    EXPECT_EQ(scheduler->config(), ScheduleConfig{});
    ScheduleConfig changed = scheduler->config();
    changed.autoClean = true;
    scheduler->setConfig(changed);
    // The setter saves at once, replacing the unreadable bytes.
    EXPECT_EQ(stored(), changed);
    EXPECT_FALSE(scheduler->isArmed());  // the setter never arms
}

TEST_F(SchedulerServiceTest, ADueCheckMovesThePeriodOnAndTriggersInALaterTurn) {
    ScheduleConfig config;
    config.isEnabled = true;
    config.interval = ScheduleInterval::hours1;
    store(config);
    auto scheduler = makeScheduler();
    int triggers = 0;
    scheduler->setOnTrigger([&] { ++triggers; });
    scheduler->start();
    const Date started = now();
    // With no last run, the first run is one interval from the start.
    EXPECT_EQ(scheduler->config().nextRunDate, started + 1h);

    // Checks every 60 s, the first one 60 s after the start; none is due for an hour.
    elapse(59s);
    EXPECT_EQ(kit.mainQueue.pending(), 0u);
    elapse(1s);
    // The first tick posts one check to the main queue rather than running it inline; settle
    // drains it.
    EXPECT_EQ(kit.mainQueue.pending(), 1u);
    kit.settle();
    // 59 s + 1 s + 58 min brings the clock to 59 minutes after the start, still short of the due
    // time.
    elapse(58min);
    kit.settle();
    EXPECT_EQ(triggers, 0);
    EXPECT_FALSE(scheduler->config().lastRunDate);

    elapse(60s);             // 60 minutes after the start: due
    kit.mainQueue.runOne();  // the check
    // The last run is recorded as the due time, and the next one goes a further interval on:
    // started + 2h.
    EXPECT_EQ(scheduler->config().lastRunDate, started + 1h);
    EXPECT_EQ(scheduler->config().nextRunDate, started + 2h);
    EXPECT_EQ(stored(), scheduler->config());
    EXPECT_EQ(triggers, 0);  // the trigger comes in a turn of its own
    kit.mainQueue.runOne();
    EXPECT_EQ(triggers, 1);

    // Switched off in the settings: the timer keeps ticking, and nothing happens.
    config = scheduler->config();
    config.isEnabled = false;
    // Turning scheduling off does not disarm the timer; the later checks find it disabled.
    scheduler->setConfig(config);
    elapse(2h);
    kit.settle();
    EXPECT_EQ(triggers, 1);
    EXPECT_TRUE(scheduler->isArmed());
    EXPECT_EQ(scheduler->config().lastRunDate, started + 1h);
}

TEST_F(SchedulerServiceTest, IntervalLengths) {
    // Monthly is counted as 30 days (30 × 86400) and biweekly as 14 days.
    const std::vector<std::pair<ScheduleInterval, int64_t>> lengths = {
        {ScheduleInterval::hours1, 3600},      {ScheduleInterval::hours3, 10800},
        {ScheduleInterval::hours6, 21600},     {ScheduleInterval::hours12, 43200},
        {ScheduleInterval::daily, 86400},      {ScheduleInterval::weekly, 604800},
        {ScheduleInterval::biweekly, 1209600}, {ScheduleInterval::monthly, 2592000}};
    for (const auto& [interval, seconds] : lengths) {
        EXPECT_EQ(SchedulerService::intervalLength(interval).count(), seconds)
            << rawValue(interval);
    }
}

TEST_F(SchedulerServiceTest, ALastRunAtTheEndOfTimeDoesNotOverflow) {
    ScheduleConfig config;
    // The default daily interval added to this would pass Date::max(); the computed next run is
    // held at Date::max() instead. scheduleNextRun is called directly, without start, and on a
    // disabled config.
    config.lastRunDate = Date::max() - 1s;
    auto scheduler = makeScheduler();
    scheduler->setConfig(config);
    scheduler->scheduleNextRun();
    EXPECT_EQ(scheduler->config().nextRunDate, Date::max());
}

}  // namespace
}  // namespace sorvane

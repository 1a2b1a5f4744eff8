/*
 * Exercises the schedule tab's view model against the app's scheduler, using the kit's fake clock
 * and timers to let time pass. launch() stores a config as JSON data in defaults, marks onboarding
 * complete, and then builds the view model over the scheduler and clock. stored() decodes the
 * config back, falling back to a default config when it is absent or unreadable. letTimePass moves
 * the clock and the timers together and then settles the kit, so due checks and the scans they
 * start have happened before a test inspects them.
 */
#include "viewmodel/settings/ScheduleSettingsViewModel.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

class ScheduleSettingsViewModelTest : public ::testing::Test {
protected:
    // A run of the application that started, onboarding complete, with `config` stored.
    void launch(const ScheduleConfig& config) {
        store(config);
        kit.state.system.defaults.set("Sorvane.OnboardingComplete", PlistValue(true));
        viewModel =
            std::make_unique<ScheduleSettingsViewModel>(scheduler(), kit.state.system.clock);
    }
    void store(const ScheduleConfig& config) {
        // The config is kept as raw JSON bytes in a data value, the form that stored() reads back.
        const std::string json = config.encodeJson();
        kit.state.system.defaults.set(settings::scheduleConfig.key,
                                      PlistValue(PlistData(json.begin(), json.end())));
    }
    ScheduleConfig stored() {
        const auto data = kit.state.system.defaults.data(settings::scheduleConfig.key);
        return ScheduleConfig::decodeJson(std::string(data.value.begin(), data.value.end()))
            .value_or(ScheduleConfig{});
    }
    SchedulerService& scheduler() { return kit.services().appState().scheduler(); }
    void letTimePass(std::chrono::seconds span) {
        // The clock and timers advance by the same span, so a timer that fires sees the matching
        // time.
        kit.state.system.clock.advance(span);
        kit.state.timers.advance(span);
        kit.settle();
    }

    test::WindowTestKit kit{true};
    std::unique_ptr<ScheduleSettingsViewModel> viewModel;
};

TEST_F(ScheduleSettingsViewModelTest, ShowsTheSchedulersSettingsAndWritesNothing) {
    // Built without launch(), so nothing is stored. The shown values are the scheduler's defaults,
    // and the last check proves reading them writes no config.
    viewModel = std::make_unique<ScheduleSettingsViewModel>(scheduler(), kit.state.system.clock);
    const ScheduleSettingsPresentation& shown = viewModel->presentation();
    EXPECT_FALSE(shown.isEnabled);
    EXPECT_EQ(shown.interval, ScheduleInterval::daily);
    EXPECT_FALSE(shown.autoClean);
    EXPECT_TRUE(shown.notifyOnCompletion);
    EXPECT_EQ(shown.lastRun, QStringLiteral("Never"));
    EXPECT_TRUE(kit.state.system.defaults.data(settings::scheduleConfig.key).absent());
}

TEST_F(ScheduleSettingsViewModelTest, ANewIntervalIsStoredAtOnceAndTheRunDateStays) {
    ScheduleConfig config;
    config.isEnabled = true;
    config.interval = ScheduleInterval::hours1;
    launch(config);
    ASSERT_TRUE(scheduler().isArmed());
    const std::optional<Date> next = scheduler().config().nextRunDate;
    ASSERT_TRUE(next);

    // Changing the interval stores it at once but keeps the next run date already set.
    viewModel->setInterval(ScheduleInterval::biweekly);
    EXPECT_EQ(stored().interval, ScheduleInterval::biweekly);
    EXPECT_EQ(stored().nextRunDate, next);
    EXPECT_EQ(viewModel->presentation().interval, ScheduleInterval::biweekly);

    viewModel->setAutoClean(true);
    viewModel->setNotifyOnCompletion(false);
    EXPECT_TRUE(stored().autoClean);
    EXPECT_FALSE(stored().notifyOnCompletion);
    // Categories that none of these setters touch keep their defaults.
    EXPECT_EQ(stored().categoriesToScan, defaultScanCategories());

    // The run already due comes at its date; the next one is two weeks after it.
    letTimePass(1h);
    EXPECT_EQ(kit.state.scanner.scans.count(), 1u);
    // 1209600 seconds is 14 days: the biweekly interval is counted from the due date, not from
    // now.
    EXPECT_EQ(scheduler().config().nextRunDate, *next + std::chrono::seconds(1209600));
    // lastRun matches the scheduler's own description at the current clock time.
    EXPECT_EQ(viewModel->presentation().lastRun,
              QString::fromStdString(
                  scheduler().config().lastRunDescription(kit.state.system.clock.now())));
    EXPECT_NE(viewModel->presentation().lastRun, QStringLiteral("Never"));
}

TEST_F(ScheduleSettingsViewModelTest, SwitchingOnInARunThatStartedWithItOffWaitsForARestart) {
    launch(ScheduleConfig{});
    EXPECT_FALSE(scheduler().isArmed());
    // The switch is stored and shown as on, but the scheduler stays unarmed within this run, so
    // three days pass with no scan.
    viewModel->setEnabled(true);
    EXPECT_TRUE(stored().isEnabled);
    EXPECT_TRUE(viewModel->presentation().isEnabled);
    EXPECT_FALSE(scheduler().isArmed());
    letTimePass(std::chrono::hours(24 * 3));
    EXPECT_EQ(kit.state.scanner.scans.count(), 0u);
}

TEST_F(ScheduleSettingsViewModelTest, SwitchingOffStopsRunsFromTheNextCheckAndOnResumesThem) {
    ScheduleConfig config;
    config.isEnabled = true;
    config.interval = ScheduleInterval::hours1;
    launch(config);
    // Off stops the scans, yet the scheduler stays armed, so its checks keep running and skip.
    viewModel->setEnabled(false);
    letTimePass(2h);
    EXPECT_EQ(kit.state.scanner.scans.count(), 0u);
    EXPECT_TRUE(scheduler().isArmed());

    // On again in the same run: the date already set is due, so the next check runs.
    viewModel->setEnabled(true);
    letTimePass(60s);
    EXPECT_EQ(kit.state.scanner.scans.count(), 1u);
}

}  // namespace
}  // namespace sorvane

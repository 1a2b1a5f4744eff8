/*
 * Tests the menu bar monitor at two levels. The first is the presenter functions that turn a
 * sample into a status title and three meters (CPU, memory, disk): rounding, NaN, unit style, and
 * fractions passed through unclamped. The second is the view model over the system monitor, driven
 * through the kit's timers and main queue. Those tests show that a sample updates the meters in
 * the queue turn that delivers it, while the title follows in a later turn. They also show how
 * showing and hiding the popover, the tray item and other observers start and stop sampling.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/ByteCount.h"
#include "support/WindowTestKit.h"
#include "viewmodel/monitor/MenuBarMonitorPresenter.h"
#include "viewmodel/monitor/MenuBarMonitorViewModel.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
// 2^30 bytes, which the memory style prints as 1 GB.
constexpr int64_t kGiB = int64_t{1} << 30;
// A CPU reading that is not a number must still render, as 0%.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(MenuBarMonitorPresenterTest, StatusTitleAndProcessorDetailRoundHalfAwayFromZero) {
    struct Case {
        double cpu;
        const char* title;
        const char* detail;
    };
    // 0.125 is 12.5%, which rounds away from zero to 13; 0.004 is 0.4%, giving 0. The title
    // carries a leading space and the detail does not.
    for (const Case& c :
         {Case{0, " 0%", "0%"}, Case{1, " 100%", "100%"}, Case{0.125, " 13%", "13%"},
          Case{0.004, " 0%", "0%"}, Case{kNaN, " 0%", "0%"}}) {
        SCOPED_TRACE(c.cpu);
        EXPECT_EQ(monitorStatusTitle(c.cpu), QString::fromUtf8(c.title));
        EXPECT_EQ(monitorMeters({.cpuUsage = c.cpu})[0].detail, QString::fromUtf8(c.detail));
    }
}

TEST(MenuBarMonitorPresenterTest, MetersInOrderWithMemoryStyleFiguresAndUnclampedFractions) {
    // Used disk exceeds the total, so the fraction 1.2 is passed through as given, not clamped to
    // 1.
    const auto meters = monitorMeters({.cpuUsage = 0.5,
                                       .memoryUsed = 6 * kGiB,
                                       .memoryTotal = 16 * kGiB,
                                       .memoryFraction = 0.375,
                                       .diskUsed = 600 * kGiB,
                                       .diskTotal = 500 * kGiB,
                                       .diskFraction = 1.2});
    EXPECT_EQ(meters[0], (MonitorMeter{"CPU", MonitorMeter::Tint::blue, 0.5, "50%"}));
    // Binary units, not the file style's decimal ones.
    EXPECT_EQ(meters[1],
              (MonitorMeter{"Memory", MonitorMeter::Tint::purple, 0.375, "6 GB / 16 GB"}));
    EXPECT_EQ(meters[2].title, "Disk");
    EXPECT_EQ(meters[2].tint, MonitorMeter::Tint::green);
    EXPECT_DOUBLE_EQ(meters[2].fraction, 1.2);
    // The disk text is built from the same formatter, so this checks the format "used / total"
    // rather than fixed digits.
    EXPECT_EQ(meters[2].detail, QString::fromStdString(formatMemoryByteCount(600 * kGiB) + " / " +
                                                       formatMemoryByteCount(500 * kGiB)));

    // No total: the figures still read.
    const auto empty = monitorMeters({.memoryUsed = 5, .memoryTotal = 0});
    EXPECT_EQ(empty[1].detail, "5 bytes / Zero KB");
}

class MenuBarMonitorViewModelTest : public ::testing::Test {
protected:
    // Moving the timers only queues work; the settle runs what the tick posted.
    void advance(std::chrono::milliseconds step) {
        kit.state.timers.advance(step);
        kit.settle();
    }
    SystemMonitor& monitor() { return kit.services().systemMonitor(); }

    test::WindowTestKit kit;
};

TEST_F(MenuBarMonitorViewModelTest, TitleFollowsEachProcessorSampleInALaterTurn) {
    // The second argument is the memory in use, which shows as "2 GB" in the memory meter.
    kit.procFiles.nextSample(0, 2 * kGiB);
    MenuBarMonitorViewModel viewModel(monitor(), kit.services().mainQueue());
    QSignalSpy title(&viewModel, &MenuBarMonitorViewModel::statusTitleChanged);
    EXPECT_EQ(viewModel.statusTitle(), " 0%");
    EXPECT_EQ(viewModel.meters()[1].detail.left(4), "2 GB");

    kit.procFiles.nextSample(0.125, 3 * kGiB);
    // Only the timers move here, so the tick's sample is left on the main queue.
    kit.state.timers.advance(2s);
    // The tick's sample runs on the main queue; the meters follow it at once, the title only in
    // a later turn.
    ASSERT_TRUE(kit.state.mainQueue.runOne());
    EXPECT_EQ(viewModel.meters()[0].detail, "13%");
    // The bars are the monitor's own fractions.
    EXPECT_GT(monitor().memoryFraction(), 0);
    EXPECT_DOUBLE_EQ(viewModel.meters()[1].fraction, monitor().memoryFraction());
    EXPECT_DOUBLE_EQ(viewModel.meters()[2].fraction, monitor().diskFraction());
    EXPECT_EQ(viewModel.statusTitle(), " 0%");
    kit.settle();
    EXPECT_EQ(viewModel.statusTitle(), " 13%");
    // The title is published in one signal, after the later turn and not before.
    EXPECT_EQ(title.count(), 1);
}

TEST_F(MenuBarMonitorViewModelTest, ItemAndPopoverAreObserversUntilTornDown) {
    kit.procFiles.nextSample(0, kGiB);
    auto viewModel =
        std::make_unique<MenuBarMonitorViewModel>(monitor(), kit.services().mainQueue());
    viewModel->popoverShown();
    // Showing the popover twice and hiding it once still counts as a single popover observer.
    viewModel->popoverShown();
    viewModel->popoverHidden();
    // One stop for the popover, whatever was repeated: the item still keeps the monitor running.
    kit.procFiles.nextSample(0.5, kGiB);
    // The tray item alone keeps sampling alive, so the next 2 s tick delivers 0.5.
    advance(2s);
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.5);

    // Another observer (the performance screen) stays after the tray goes with its popover open.
    monitor().startMonitoring(1.5);
    viewModel->popoverShown();
    // The tear-down releases both the item's and the open popover's hold; the directly started
    // observer keeps sampling, so 0.25 still arrives.
    viewModel->tearDown();
    viewModel.reset();
    kit.procFiles.nextSample(0.25, kGiB);
    advance(2s);
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.25);

    // Its stop is the last: sampling ends.
    monitor().stopMonitoring();
    kit.procFiles.nextSample(0.75, kGiB);
    advance(10s);
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.25);
}

}  // namespace
}  // namespace sorvane

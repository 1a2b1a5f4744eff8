#include "viewmodel/performance/LiveResourcesViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
constexpr int64_t kModelGiB = int64_t{1} << 30;

class LiveResourcesViewModelTest : public ::testing::Test {
protected:
    // Lets time pass and runs what the monitor's ticks posted.
    void advance(std::chrono::milliseconds step) {
        kit.state.timers.advance(step);
        kit.settle();
    }
    SystemMonitor& monitor() { return kit.services().systemMonitor(); }

    test::WindowTestKit kit;
};

TEST_F(LiveResourcesViewModelTest, WhileShownItPresentsEverySampleAtItsOwnInterval) {
    LiveResourcesViewModel viewModel(monitor());
    QSignalSpy resourcesChanged(&viewModel, &LiveResourcesViewModel::resourcesChanged);
    QSignalSpy changed(&viewModel, &LiveResourcesViewModel::changed);

    kit.procFiles.nextSample(0, 2 * kModelGiB);
    viewModel.appeared();
    // The first sample: memory at once, no processor figure without a baseline.
    EXPECT_EQ(viewModel.resources().processor.detail.text, QStringLiteral("0%"));
    EXPECT_EQ(viewModel.resources().memory.detail,
              memoryText(2 * kModelGiB, monitor().memoryTotal()));
    EXPECT_EQ(resourcesChanged.count(), changed.count());
    EXPECT_GT(resourcesChanged.count(), 0);

    kit.procFiles.nextSample(0.125, 3 * kModelGiB);
    advance(1499ms);
    EXPECT_EQ(viewModel.resources().processor.detail.text, QStringLiteral("0%"));
    advance(1ms);
    EXPECT_EQ(viewModel.resources(),
              presentLiveResources(
                  {0.125, 3 * kModelGiB, monitor().memoryTotal(), monitor().memoryFraction()}));
    EXPECT_EQ(viewModel.resources().processor.detail.text, QStringLiteral("13%"));

    // Hidden: no observer is left, the monitor stops and the figures stay.
    viewModel.disappeared();
    resourcesChanged.clear();
    kit.procFiles.nextSample(0.5, 4 * kModelGiB);
    advance(10s);
    EXPECT_EQ(resourcesChanged.count(), 0);
    EXPECT_EQ(viewModel.resources().processor.detail.text, QStringLiteral("13%"));
}

TEST_F(LiveResourcesViewModelTest, ItIsOneObserverBesideOthersAndEndsItsShareWhenDestroyed) {
    // The tray started the monitor first, at its own interval.
    monitor().startMonitoring(2.0);
    auto viewModel = std::make_unique<LiveResourcesViewModel>(monitor());
    viewModel->appeared();
    viewModel->appeared();  // paired: counts once

    kit.procFiles.nextSample(0.25, kModelGiB);
    advance(1500ms);
    EXPECT_EQ(viewModel->resources().processor.detail.text, QStringLiteral("0%"));
    advance(500ms);
    EXPECT_EQ(viewModel->resources().processor.detail.text, QStringLiteral("25%"));

    // Gone while shown: its observer goes with it, the tray's stays.
    viewModel.reset();
    kit.procFiles.nextSample(0.75, kModelGiB);
    advance(2s);
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.75);
    monitor().stopMonitoring();
    kit.procFiles.nextSample(0.5, kModelGiB);
    advance(2s);
    EXPECT_DOUBLE_EQ(monitor().cpuUsage(), 0.75);
}

}  // namespace
}  // namespace sorvane

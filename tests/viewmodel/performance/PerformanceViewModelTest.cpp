/*
 * Drives `PerformanceViewModel` through a fake inspection service whose inspections and deletions
 * stay pending until a test finishes them by index, plus the window kit's fake desktop, alerts,
 * workspace, timers and system monitor. `visit` builds the view model and calls `appeared()`,
 * which starts inspection 0; `loaded` also finishes that inspection with the given snapshots. The
 * tests follow the load state from loading to loaded or failed and check what leaving the screen
 * cancels. They also follow a confirmed snapshot deletion until it reloads the lists in place, and
 * check which work stays registered as outliving the screen.
 */
#include "viewmodel/performance/PerformanceViewModel.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/FakeInspectionService.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using LoadState = PerformanceViewModel::LoadState;

// Builds a Time Machine snapshot with no parsed date; its identifier is the prefix, the stamp and
// ".local" joined together, and the deletion tests compare against it.
PerformanceSnapshot timeMachine(const char* stamp) {
    return {std::string("com.apple.TimeMachine.") + stamp + ".local",
            PerformanceSnapshot::Kind::timeMachine, std::nullopt};
}

class PerformanceViewModelTest : public ::testing::Test {
protected:
    // The view model gets the system monitor, desktop services, the outliving-work registry and
    // the fake's handle; `appeared()` starts the first inspection, so every test can rely on
    // inspection 0 existing.
    std::unique_ptr<PerformanceViewModel> visit() {
        auto viewModel = std::make_unique<PerformanceViewModel>(
            kit.services().systemMonitor(), kit.desktop.services(), kit.services().outlivingWork(),
            inspector->handle());
        viewModel->appeared();
        return viewModel;
    }
    // The loaded screen with these snapshots.
    std::unique_ptr<PerformanceViewModel> loaded(std::vector<PerformanceSnapshot> snapshots) {
        auto viewModel = visit();
        // Finishes the newest inspection with only snapshots, no startup items and no issues, so
        // the screen is in the loaded state when the test begins.
        inspector->inspections.finish(inspector->inspections.last(),
                                      PerformanceInspection{{}, std::move(snapshots), {}});
        return viewModel;
    }

    test::WindowTestKit kit;
    // Held through a `shared_ptr` so the test can keep reading the recorded inspections and
    // deletions while the view model holds its own handle.
    std::shared_ptr<test::FakeInspectionService> inspector =
        std::make_shared<test::FakeInspectionService>();
};

TEST_F(PerformanceViewModelTest, ShowingLoadsOnceWithRefreshDisabledUntilTheResultIsIn) {
    auto viewModel = visit();
    EXPECT_EQ(viewModel->content().state, LoadState::loading);
    EXPECT_FALSE(viewModel->content().refreshEnabled);
    // A second load while one is pending is ignored, so the count stays at 1.
    viewModel->loadInspection();  // while one runs: nothing
    EXPECT_EQ(inspector->inspections.count(), 1u);

    // An empty inspection is enough to reach loaded, and refresh becomes enabled again.
    inspector->inspections.finish(0, PerformanceInspection{});
    const auto& content = viewModel->content();
    EXPECT_EQ(content.state, LoadState::loaded);
    EXPECT_TRUE(content.refreshEnabled);
    ASSERT_TRUE(content.inspection);
    EXPECT_EQ(content.inspection->startupCount, QStringLiteral("0 found"));
    EXPECT_EQ(content.inspection->snapshotCount, QStringLiteral("0 found"));

    // Refresh goes through loading again and outlives the visit.
    viewModel->loadInspection();
    EXPECT_EQ(viewModel->content().state, LoadState::loading);
    // The refresh's inspection is registered as outliving work; the count of 1 shows that this is
    // the only one registered at this point.
    EXPECT_EQ(kit.services().outlivingWork().count(), 1u);
}

TEST_F(PerformanceViewModelTest, AFailedInspectionStopsWithItsMessageUntilTryAgain) {
    auto viewModel = visit();
    // The timeout failure carries the tool name, which becomes the subject of the message checked
    // below.
    inspector->inspections.finish(
        0, PerformanceFailure(PerformanceInspectorError::timedOut("tmutil")));
    EXPECT_EQ(viewModel->content().state, LoadState::failed);
    EXPECT_EQ(viewModel->content().failure,
              QStringLiteral("tmutil did not finish within the allowed time."));
    // Try again is the same `loadInspection` call; after a failure it starts a second inspection
    // and returns to loading.
    viewModel->loadInspection();
    EXPECT_EQ(viewModel->content().state, LoadState::loading);
    EXPECT_EQ(inspector->inspections.count(), 2u);
}

TEST_F(PerformanceViewModelTest, LeavingStopsTheVisitsInspectionAndTheMonitorObserver) {
    auto viewModel = visit();
    // Leaving the screen cancels the pending inspection's job and drops this screen's observer on
    // the monitor.
    viewModel->disappeared();
    EXPECT_TRUE(inspector->inspections[0].job->cancelled);
    // The monitor has no observer left: time passes without a sample.
    const double before = kit.services().systemMonitor().cpuUsage();
    kit.procFiles.nextSample(0.5, 1 << 30);
    kit.state.timers.advance(5s);
    kit.settle();
    // A sample was queued and five seconds passed, yet the CPU figure is unchanged, which shows
    // that nothing is sampling any more.
    EXPECT_EQ(kit.services().systemMonitor().cpuUsage(), before);
    // The stopped inspection leaves the state alone; showing again starts another.
    inspector->inspections.finish(0, PerformanceFailure(PerformanceFailure::Cancelled{}));
    EXPECT_EQ(viewModel->content().state, LoadState::loading);
    // Showing the same view model again starts inspection 1, the second recorded.
    viewModel->appeared();
    EXPECT_EQ(inspector->inspections.count(), 2u);

    // A new visit starts from the beginning.
    viewModel.reset();
    // A fresh view model starts its own first inspection, the third in the fake's record.
    auto next = visit();
    EXPECT_EQ(next->content().state, LoadState::loading);
    EXPECT_EQ(inspector->inspections.count(), 3u);
}

TEST_F(PerformanceViewModelTest, AConfirmedDeletionRemovesTheCapturedSnapshotThenReloadsInPlace) {
    const PerformanceSnapshot first = timeMachine("2024-03-04-090500");
    const PerformanceSnapshot second = timeMachine("2024-03-05-090500");
    auto viewModel = loaded({first, second});

    // Cancelled: nothing happens.
    viewModel->requestSnapshotDeletion(first.identifier);
    // Cancel clears the pending snapshot and starts no deletion.
    kit.desktop.alerts.press(QStringLiteral("Cancel"));
    EXPECT_EQ(viewModel->snapshotPendingDeletion(), std::nullopt);
    EXPECT_EQ(inspector->deletions.count(), 0u);

    viewModel->requestSnapshotDeletion(first.identifier);
    // `latestOpen` returns null when no alert is open, hence the `ASSERT` before reading it.
    auto* alert = kit.desktop.alerts.latestOpen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->request.title, QStringLiteral("Delete local snapshot?"));
    EXPECT_EQ(alert->request.message,
              QStringLiteral("This permanently removes com.apple.TimeMachine.2024-03-04-090500."
                             "local. Its size is unknown, and the action cannot be undone."));
    // The second button is destructive; the press below finds it by its title, "Delete Snapshot".
    EXPECT_EQ(alert->request.buttons[1].role, AlertButton::Role::destructive);
    kit.desktop.alerts.press(QStringLiteral("Delete Snapshot"));
    ASSERT_EQ(inspector->deletions.count(), 1u);
    // The deletion receives the snapshot captured when the request was made, equal to `first`.
    EXPECT_EQ(inspector->deletions[0].snapshot, first);
    EXPECT_EQ(viewModel->deletingSnapshotID(), first.identifier);
    const auto& rows = viewModel->content().inspection->snapshots;
    EXPECT_TRUE(rows[0].isDeleting);
    // While the deletion runs, its row spins and no row can start another deletion.
    EXPECT_FALSE(rows[0].deleteEnabled || rows[1].deleteEnabled);

    // A second confirmation while one runs does nothing.
    viewModel->requestSnapshotDeletion(second.identifier);
    kit.desktop.alerts.press(QStringLiteral("Delete Snapshot"));
    // The ignored request starts nothing, so the deletion count stays at 1.
    EXPECT_EQ(inspector->deletions.count(), 1u);

    // Deleted: the lists are inspected again without the loading card.
    inspector->deletions.finish(0, std::nullopt);
    EXPECT_EQ(viewModel->content().state, LoadState::loaded);
    ASSERT_EQ(inspector->inspections.count(), 2u);
    // Only the reload's result clears `deletingSnapshotID` and re-enables Delete on the remaining
    // row.
    inspector->inspections.finish(1, PerformanceInspection{{}, {second}, {}});
    EXPECT_EQ(viewModel->deletingSnapshotID(), std::nullopt);
    EXPECT_EQ(viewModel->content().inspection->snapshots.size(), 1u);
    EXPECT_TRUE(viewModel->content().inspection->snapshots[0].deleteEnabled);
}

TEST_F(PerformanceViewModelTest, AFailedDeletionIsReportedAndTheListsStay) {
    const PerformanceSnapshot snapshot = timeMachine("2024-03-04-090500");
    auto viewModel = loaded({snapshot});
    viewModel->requestSnapshotDeletion(snapshot.identifier);
    kit.desktop.alerts.press(QStringLiteral("Delete Snapshot"));
    // A command failure holds the command, its exit status and its output; the alert message joins
    // them as "<command> exited with status <n>: <output>".
    inspector->deletions.finish(
        0, PerformanceFailure(PerformanceInspectorError::commandFailed(
               "tmutil deletelocalsnapshots", 1, "Operation <b>not</b>\npermitted")));
    auto* alert = kit.desktop.alerts.latestOpen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->request.title, QStringLiteral("Snapshot could not be deleted"));
    // The tool's own words, a line break in them shown as an escape.
    EXPECT_EQ(
        alert->request.message,
        QStringLiteral("tmutil deletelocalsnapshots exited with status 1: Operation <b>not</b>"
                       "\\npermitted"));
    // After a failed deletion, the deleting mark is cleared, the old list is kept and no reload is
    // started.
    EXPECT_EQ(viewModel->deletingSnapshotID(), std::nullopt);
    EXPECT_EQ(viewModel->content().inspection->snapshots.size(), 1u);
    EXPECT_EQ(inspector->inspections.count(), 1u);
}

TEST_F(PerformanceViewModelTest, ADeletionRunsToItsEndAfterTheScreenIsGone) {
    const PerformanceSnapshot snapshot = timeMachine("2024-03-04-090500");
    auto viewModel = loaded({snapshot});
    viewModel->requestSnapshotDeletion(snapshot.identifier);
    kit.desktop.alerts.press(QStringLiteral("Delete Snapshot"));
    // Destroying the view model does not cancel the running deletion; it stays in the
    // outliving-work registry.
    viewModel.reset();
    EXPECT_EQ(kit.services().outlivingWork().count(), 1u);
    EXPECT_FALSE(inspector->deletions[0].job->cancelled);
    inspector->deletions.finish(0, std::nullopt);
    // Finishing the deletion removes it from the registry.
    EXPECT_EQ(kit.services().outlivingWork().count(), 0u);
    // Nobody is left to show a reload.
    EXPECT_EQ(inspector->inspections.count(), 1u);
}

TEST_F(PerformanceViewModelTest, ShortcutsOpenTheirPlaces) {
    auto viewModel = visit();
    viewModel->openActivityMonitor();
    viewModel->openLoginItemsSettings();
    viewModel->openTimeMachineSettings();
    viewModel->revealInFileManager("/Library/LaunchAgents/a.plist");
    // The three open calls are recorded in call order, while the reveal goes to a separate list,
    // so `opened` holds exactly three URLs.
    const auto& opened = kit.desktop.workspace.opened;
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(
        opened[0],
        QUrl::fromLocalFile(QStringLiteral("/System/Applications/Utilities/Activity Monitor.app")));
    // Both settings panes are opened through the `x-apple.systempreferences` scheme, whereas
    // Activity Monitor is opened as a local app bundle.
    EXPECT_EQ(opened[1].toString(),
              QStringLiteral("x-apple.systempreferences:com.apple.LoginItems-Settings.extension"));
    EXPECT_EQ(opened[2].toString(),
              QStringLiteral("x-apple.systempreferences:com.apple.TimeMachine-Settings.extension"));
    EXPECT_EQ(kit.desktop.workspace.revealed,
              std::vector<std::string>{"/Library/LaunchAgents/a.plist"});
}

}  // namespace
}  // namespace sorvane

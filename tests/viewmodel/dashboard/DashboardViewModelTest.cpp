/*
 * Tests DashboardViewModel against the window kit's fake scanner, cleaner, alerts, clock and
 * timers. A ScanDriver runs scans through the app state, alerts are answered by button title, and
 * settle() delivers the queued main-thread work. That work moves the view model between idle,
 * scanning, completed, cleaning and cleaned content. The tests cover the clean confirmation,
 * stopping a scan, the per-minute redraw, the path ticker, navigation and the disk card.
 */
#include "viewmodel/dashboard/DashboardViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "support/ProcessLocale.h"
#include "support/ScanDriver.h"
#include "support/WindowTestKit.h"
#include "viewmodel/dashboard/ScanPathTickerViewModel.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using test::scannedItem;

// Members are built in declaration order, so kit exists before viewModel takes its services and
// app state; state() then returns that same container.
class DashboardViewModelTest : public ::testing::Test {
protected:
    AppState& state() { return kit.services().appState(); }
    // Each call makes a driver over the shared state, with found as the items the fake scanner
    // will report.
    test::ScanDriver scan(std::vector<CleanableItem> found = {}) {
        return test::ScanDriver(kit.state, state(), std::move(found));
    }
    test::RecordingAlerts& alerts() { return kit.desktop.alerts; }
    // The ids of the items a cleanup pass was asked to remove.
    std::vector<std::string> cleanedPaths(size_t pass) {
        std::vector<std::string> paths;
        // Only path strings are compared, taken from the given pass of the fake cleaner.
        for (const CleanableItem& item : kit.state.cleaner.cleans[pass].items)
            paths.push_back(item.path);
        return paths;
    }

    test::WindowTestKit kit;
    std::vector<AppSection> navigated;
    DashboardViewModel viewModel{
        kit.services().appState(), kit.desktop.alerts, kit.services().context().clock(),
        kit.services().timers(),
        [this](const AppSection& section) { navigated.push_back(section); }};
};

TEST_F(DashboardViewModelTest, TheConfirmationCleansTheCapturedItemsStillSelected) {
    const CleanableItem kept = scannedItem("/c/kept", 1024, CleaningCategory::userCache);
    const CleanableItem dropped = scannedItem("/c/dropped", 10, CleaningCategory::userCache);
    // The last argument leaves this item unselected, so only the first two count toward the 1034
    // bytes shown as 1 KB.
    const CleanableItem late = scannedItem("/t/late", 20, CleaningCategory::trashBins, false);
    scan({kept, dropped, late}).run();
    ASSERT_EQ(viewModel.content(), DashboardContent::completed);
    EXPECT_EQ(viewModel.results().cleanLabel, QStringLiteral("Clean 1 KB"));

    viewModel.requestClean();
    ASSERT_NE(alerts().latestOpen(), nullptr);
    const AlertRequest& dialog = alerts().latestOpen()->request;
    EXPECT_EQ(dialog.title, QStringLiteral("Permanently delete 1 KB?"));
    EXPECT_EQ(dialog.message, QStringLiteral("2 selected items will be permanently deleted. "
                                             "Review the list before continuing."));
    ASSERT_EQ(dialog.buttons.size(), 2u);
    EXPECT_EQ(dialog.buttons[0].role, AlertButton::Role::destructive);
    EXPECT_EQ(dialog.buttons[1].role, AlertButton::Role::cancel);
    // The view model captures the two selected items when the dialog opens.
    EXPECT_EQ(viewModel.pendingCleanItems().size(), 2u);
    // A second request while the dialog is open opens no second one.
    viewModel.requestClean();
    EXPECT_EQ(alerts().shown.size(), 1u);

    // While the dialog is open, one captured item is deselected and a new one selected.
    state().setSelection(false, {dropped});
    state().setSelection(true, {late});
    alerts().press(QStringLiteral("Clean selected items"));
    kit.settle();
    ASSERT_EQ(kit.state.cleaner.cleans.count(), 1u);
    EXPECT_EQ(cleanedPaths(0), std::vector<std::string>{"/c/kept"});
    EXPECT_TRUE(viewModel.pendingCleanItems().empty());
    EXPECT_EQ(viewModel.content(), DashboardContent::cleaning);
    EXPECT_EQ(viewModel.header().chip.label, QStringLiteral("Cleaning"));

    CleanupOutcome outcome;
    outcome.freedBytes = 1024;
    outcome.cleanedCount = 1;
    outcome.removedPaths = {"/c/kept"};
    // Finishing pass 0 with one freed item moves the content to cleaned once settled.
    kit.state.cleaner.cleans.finish(0, outcome);
    kit.settle();
    EXPECT_EQ(viewModel.content(), DashboardContent::cleaned);
    EXPECT_EQ(viewModel.completion().title, QStringLiteral("Cleanup complete"));
    EXPECT_EQ(viewModel.completion().reclaimedBytes, 1024);

    // Done: the idle content again; what the scan found stays.
    viewModel.dismissCompletion();
    EXPECT_EQ(viewModel.content(), DashboardContent::idle);
    EXPECT_FALSE(state().categoryResults().empty());
}

TEST_F(DashboardViewModelTest, CancelKeepsEverythingAndTheNextRequestCapturesAgain) {
    scan({scannedItem("/c/a", 3000)}).run();
    viewModel.requestClean();
    // Cancel discards the captured items and starts no pass, and the next request captures afresh.
    alerts().press(QStringLiteral("Cancel"));
    kit.settle();
    EXPECT_EQ(kit.state.cleaner.cleans.count(), 0u);
    EXPECT_TRUE(viewModel.pendingCleanItems().empty());
    EXPECT_EQ(viewModel.content(), DashboardContent::completed);

    viewModel.requestClean();
    EXPECT_EQ(alerts().shown.size(), 2u);
    EXPECT_EQ(viewModel.pendingCleanItems().size(), 1u);

    // Nothing selected: no dialog, no offer.
    alerts().answer(-1);
    // With nothing selected the clean label disappears and requestClean opens no dialog, so the
    // shown count stays at two.
    state().deselectAllItems(CleaningCategory::userCache);
    EXPECT_FALSE(viewModel.results().cleanLabel);
    viewModel.requestClean();
    EXPECT_EQ(alerts().shown.size(), 2u);
}

TEST_F(DashboardViewModelTest, LastActivityIsRedrawnEveryMinuteWhileInView) {
    test::ScopedIcuLocale english("en_US");
    EXPECT_EQ(viewModel.lastActivity(), QStringLiteral("No scan run yet"));
    scan().run();
    // The scan finished at the fake clock's current time, so the relative text reads zero seconds.
    EXPECT_EQ(viewModel.lastActivity(), QStringLiteral("Last activity: in 0 seconds"));

    viewModel.appeared();
    QSignalSpy redrawn(&viewModel, &DashboardViewModel::lastActivityChanged);
    // The clock and the timers are separate fakes, so both are advanced for time to pass as the
    // view model sees it.
    const auto minutePasses = [&](std::chrono::seconds step) {
        kit.state.system.clock.advance(step);
        kit.state.timers.advance(step);
    };
    minutePasses(59s);
    // Nothing redraws before a full minute; after that each minute redraws once, five times by the
    // fifth minute.
    EXPECT_EQ(redrawn.count(), 0);
    minutePasses(1s);
    EXPECT_EQ(viewModel.lastActivity(), QStringLiteral("Last activity: 1 minute ago"));
    for (int i = 0; i < 4; ++i) minutePasses(60s);
    EXPECT_EQ(viewModel.lastActivity(), QStringLiteral("Last activity: 5 minutes ago"));
    EXPECT_EQ(redrawn.count(), 5);

    // Out of view the schedule stops.
    viewModel.disappeared();
    // disappeared() stops the timer, so an hour later the text still reads 5 minutes.
    EXPECT_EQ(kit.state.timers.activeTimers(), 0u);
    kit.state.system.clock.advance(1h);
    kit.state.timers.advance(1h);
    EXPECT_EQ(viewModel.lastActivity(), QStringLiteral("Last activity: 5 minutes ago"));
}

TEST_F(DashboardViewModelTest, StoppingTheScanReturnsToIdleOrShowsThePartialResults) {
    // Stopped before the first category delivered: the idle content and its chip.
    viewModel.startFullScan();
    // The second start finds a scan running and starts none, as the single recorded scan shows.
    viewModel.startFullScan();  // a second click finds the container busy
    kit.settle();
    EXPECT_EQ(kit.state.scanner.scans.count(), 1u);
    EXPECT_EQ(viewModel.content(), DashboardContent::scanning);
    viewModel.stopScan();
    // Stopping before any category has delivered returns to idle rather than to an empty results
    // block.
    EXPECT_EQ(viewModel.content(), DashboardContent::idle);
    EXPECT_EQ(viewModel.header().chip.label, QStringLiteral("Ready"));

    // Stopped later: the partial results, in orange.
    test::ScanDriver driver = scan({scannedItem("/j/a", 5000, CleaningCategory::systemJunk)});
    driver.start();
    // One category was delivered before the stop, so its 5000 bytes show as partial results of 5
    // KB.
    driver.finishNext();
    viewModel.stopScan();
    EXPECT_EQ(viewModel.content(), DashboardContent::completed);
    EXPECT_EQ(viewModel.header().chip.label, QStringLiteral("Stopped"));
    EXPECT_EQ(viewModel.results().listTitle, QStringLiteral("Partial results"));
    EXPECT_EQ(viewModel.results().summary,
              QStringLiteral("5 KB found before the scan stopped. Results may be incomplete."));
}

TEST_F(DashboardViewModelTest, WhileScanningTheRowsGrowAndTakeNoSelection) {
    test::ScanDriver driver = scan({scannedItem("/j/a", 100, CleaningCategory::systemJunk),
                                    scannedItem("/u/a", 900, CleaningCategory::userCache),
                                    scannedItem("/u/b", 0, CleaningCategory::userCache),
                                    scannedItem("/i/a", 0, CleaningCategory::aiApps)});
    driver.start();
    EXPECT_FALSE(viewModel.scanning().showsFound);
    driver.finishNext();
    driver.finishNext();
    driver.finishNext();
    const ScanningPresentation& scanning = viewModel.scanning();
    EXPECT_EQ(scanning.category, QStringLiteral("Mail Files"));
    // The found count includes zero-size items (four), while the rows list only the two categories
    // with bytes, userCache first at 900.
    EXPECT_EQ(scanning.foundSubtitle, QStringLiteral("4 items"));
    ASSERT_EQ(scanning.rows.size(), 2u);
    EXPECT_EQ(scanning.rows[0].category, CleaningCategory::userCache);
    EXPECT_FALSE(scanning.rows[0].checkable);

    // A check box written anyway changes nothing while the scan runs.
    viewModel.setCategorySelected(CleaningCategory::userCache, false);
    EXPECT_EQ(state().selectedItemCount(CleaningCategory::userCache), 2);

    driver.finishAll();
    EXPECT_TRUE(viewModel.results().rows[0].checkable);
    // After the scan the same call deselects both items.
    viewModel.setCategorySelected(CleaningCategory::userCache, false);
    EXPECT_EQ(state().selectedItemCount(CleaningCategory::userCache), 0);
    EXPECT_EQ(viewModel.results().rows[0].selectedText, QStringLiteral("0 of 2 selected"));
}

TEST_F(DashboardViewModelTest, PathsReachOnlyTheTicker) {
    ScanPathTickerViewModel ticker(viewModel.scanTicker());
    EXPECT_EQ(ticker.text(), QStringLiteral("Preparing the next area\u2026"));
    EXPECT_EQ(ticker.accessibleValue(), QString());
    test::ScanDriver driver = scan();
    driver.start();
    QSignalSpy dashboard(&viewModel, &DashboardViewModel::changed);
    QSignalSpy line(&ticker, &ScanPathTickerViewModel::pathChanged);
    // A thousand path reports give the ticker one signal each and the dashboard none, so paths
    // never redraw the dashboard.
    for (int i = 0; i < 1000; ++i) {
        kit.state.scanner.reportPath(0, "/Users/me/Library/Caches/" + std::to_string(i));
    }
    kit.settle();
    EXPECT_EQ(dashboard.count(), 0);
    EXPECT_EQ(line.count(), 1000);
    EXPECT_EQ(ticker.text(), QStringLiteral("/Users/me/Library/Caches/999"));
    EXPECT_EQ(ticker.accessibleValue(), ticker.text());
}

TEST_F(DashboardViewModelTest, RowsAndToolsNavigate) {
    viewModel.openCategory(CleaningCategory::largeFiles);
    viewModel.openTool(AppSection::appUpdates());
    ASSERT_EQ(navigated.size(), 2u);
    EXPECT_TRUE(navigated[0] == AppSection::cleaning(CleaningCategory::largeFiles));
    EXPECT_TRUE(navigated[1] == AppSection::appUpdates());
}

TEST_F(DashboardViewModelTest, TheDiskCardFollowsTheFiguresAndTheHoveredSlice) {
    QSignalSpy disk(&viewModel, &DashboardViewModel::diskCardChanged);
    viewModel.refreshDiskInfo();
    kit.settle();
    // The fake scanner's first disk read finishes with 750 of 1000 bytes used, giving 75%.
    kit.state.scanner.diskReads.finish(
        0, {.totalSpace = 1000, .freeSpace = 250, .usedSpace = 750, .purgeableSpace = 0});
    kit.settle();
    EXPECT_EQ(disk.count(), 1);
    EXPECT_EQ(viewModel.diskCard().usedPercent, QStringLiteral("75%"));

    // Changes the card does not show do not redraw it.
    state().setFdaBannerDismissed(true);
    EXPECT_EQ(disk.count(), 1);

    viewModel.setHoveredSegment(QStringLiteral("free"));
    EXPECT_EQ(viewModel.hoveredSegment(), QStringLiteral("free"));
}

}  // namespace
}  // namespace sorvane

// The dashboard's pages: every block in the states a person meets, each reached through the state
// container the way the window reaches it.

#include <chrono>
#include <functional>

#include "ScreenGallery.h"
#include "support/RecordingScreenHost.h"
#include "support/ScanDriver.h"
#include "support/WindowTestKit.h"
#include "ui/dashboard/DashboardScreen.h"

namespace sorvane::ui::gallery {
namespace {

using test::scannedItem;
// Sizes here count in decimal units: a megabyte is a million bytes, so 4'210 * kMB is 4.21 GB.
constexpr int64_t kMB = 1'000'000;
constexpr int64_t kGB = 1'000 * kMB;
// The used and free parts add up to the total: 367'654 + 126'730 = 494'384 megabytes.
constexpr DiskInfo kDisk{.totalSpace = 494'384 * kMB,
                         .freeSpace = 126'730 * kMB,
                         .usedSpace = 367'654 * kMB,
                         .purgeableSpace = 18'200 * kMB};

// What a scan of a lived-in home finds, over most default categories; one file deselected.
std::vector<CleanableItem> findings() {
    using C = CleaningCategory;
    // Built apart so that its selection can be cleared; it then joins the list among the others
    // rather than at its end.
    CleanableItem unchosen = scannedItem("/Users/me/Movies/Export.mov", 4'210 * kMB, C::largeFiles);
    unchosen.isSelected = false;
    return {
        scannedItem("/Library/Caches/com.apple.iconservices", 312 * kMB, C::systemJunk),
        scannedItem("/private/var/log/install.log", 48 * kMB, C::systemJunk),
        scannedItem("/Users/me/Library/Caches/com.google.Chrome", 2'140 * kMB, C::userCache),
        scannedItem("/Users/me/Library/Caches/com.spotify.client", 864 * kMB, C::userCache),
        scannedItem("/Users/me/Library/Caches/pip", 433 * kMB, C::userCache),
        scannedItem("/Users/me/Library/Logs/ollama", 96 * kMB, C::aiApps),
        scannedItem("/Users/me/Library/Mail Downloads/report.pdf", 28 * kMB, C::mailAttachments),
        scannedItem("/Users/me/.Trash/old-backup.zip", 1'870 * kMB, C::trashBins),
        unchosen,
        scannedItem("/Users/me/Library/Developer/Xcode/DerivedData", 6'930 * kMB, C::xcodeJunk),
        scannedItem("/Users/me/Library/Caches/Homebrew", 742 * kMB, C::brewCache),
        scannedItem("/Users/me/.npm/_cacache", 1'205 * kMB, C::nodeCache),
    };
}

// The dashboard over a state container that `arrange` has walked into the page's state.
ScreenPage page(const char* name, std::function<void(test::WindowTestKit&, AppState&)> arrange) {
    // Each build makes its own kit and host, kept by the scope, so that no two renders share
    // state.
    return {QString::fromLatin1(name), [arrange](GalleryScope& scope) -> QWidget* {
                auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
                auto& host = scope.keep(std::make_unique<test::RecordingScreenHost>());
                AppState& state = kit.services().appState();
                // The state is walked into place before the dashboard exists, so the screen first
                // shows it as it stands.
                arrange(kit, state);
                // Some minutes after the last scan or cleanup.
                kit.state.system.clock.advance(std::chrono::minutes(3));
                // Requests to change section are ignored: the page stays on the dashboard.
                return makeDashboardScreen({kit.services(), host, [](const AppSection&) {}});
            }};
}

// The refresh only asks the scanner for disk reads; the first settle lets those requests arrive,
// each pending read is answered with `disk`, and the second settle carries the answers into the
// state.
void showDisk(test::WindowTestKit& kit, AppState& state, DiskInfo disk) {
    state.refreshDiskInfo();
    kit.settle();
    for (size_t read : kit.state.scanner.diskReads.pending()) {
        kit.state.scanner.diskReads.finish(read, disk);
    }
    kit.settle();
}

// The probe must answer before the refresh asks it, or the state would keep the access it had.
void withoutAccess(test::WindowTestKit& kit, AppState& state) {
    kit.state.accessProbe.answer(false);
    state.refreshFullDiskAccess();
    kit.settle();
}

void completedScan(test::WindowTestKit& kit, AppState& state) {
    test::ScanDriver(kit.state, state, findings()).run(kDisk);
}

// Leaves the first clean pass at 42 percent and unfinished, so the page shows cleaning under way.
void cleaning(test::WindowTestKit& kit, AppState& state) {
    completedScan(kit, state);
    state.cleanSelectedItems();
    kit.settle();
    kit.state.cleaner.reportProgress(0, 0.42);
    kit.settle();
}

// Finishes the pass that `cleaning` started, then refreshes the disk as after a cleanup.
void cleaned(test::WindowTestKit& kit, AppState& state, bool failures) {
    cleaning(kit, state);
    const auto& pass = kit.state.cleaner.cleans[0];
    CleanupOutcome outcome;
    // With `failures` the first two items of the pass are left out of the outcome, so they count
    // as not cleaned and their sizes as not freed; without failures every item is freed.
    for (size_t i = failures ? 2 : 0; i < pass.items.size(); ++i) {
        outcome.freedBytes += pass.items[i].size;
        ++outcome.cleanedCount;
        outcome.removedPaths.insert(pass.items[i].path);
    }
    kit.state.cleaner.cleans.finish(0, outcome);
    kit.settle();
    showDisk(kit, state, kDisk);
}

const ScreenPages dashboardPages([] {
    return std::vector<ScreenPage>{
        page("dashboard-idle", [](auto& kit, auto& state) { showDisk(kit, state, kDisk); }),
        page("dashboard-idle-limited-access",
             [](auto& kit, auto& state) {
                 withoutAccess(kit, state);
                 showDisk(kit, state, kDisk);
             }),
        // Before the first refresh every figure is zero.
        page("dashboard-idle-zero-disk", [](auto&, auto&) {}),
        page("dashboard-idle-full-disk",
             [](auto& kit, auto& state) {
                 // A nearly full disk: 244'295 + 812 = 245'107 megabytes, with no purgeable space
                 // set.
                 showDisk(kit, state,
                          {.totalSpace = 245'107 * kMB,
                           .freeSpace = 812 * kMB,
                           .usedSpace = 244'295 * kMB});
             }),
        page("dashboard-scanning",
             [](auto& kit, auto& state) {
                 // Four steps of the scan finish and the scan is left running, with a long path
                 // that the page must cut on one line.
                 test::ScanDriver driver(kit.state, state, findings());
                 driver.start();
                 for (int i = 0; i < 4; ++i) driver.finishNext();
                 kit.state.scanner.reportPath(
                     kit.state.scanner.scans.last(),
                     "/Users/me/Library/Mail/V10/MailData/Attachments/7F3A21C0-5B2E-4D8A-9C61/"
                     "Quarterly report (final).pdf");
                 kit.settle();
             }),
        page("dashboard-results", completedScan),
        page("dashboard-results-stopped",
             [](auto& kit, auto& state) {
                 // Three steps finish before the scan is stopped, so the results hold only what
                 // those steps found.
                 test::ScanDriver driver(kit.state, state, findings());
                 driver.start();
                 for (int i = 0; i < 3; ++i) driver.finishNext();
                 state.cancelScan();
                 kit.settle();
             }),
        page("dashboard-results-empty",
             [](auto& kit, auto& state) { test::ScanDriver(kit.state, state).run(kDisk); }),
        page("dashboard-cleaning", cleaning),
        page("dashboard-cleaned", [](auto& kit, auto& state) { cleaned(kit, state, false); }),
        page("dashboard-cleaned-with-failures",
             [](auto& kit, auto& state) { cleaned(kit, state, true); }),
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery

// The performance screen's pages.

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <chrono>

#include "ScreenGallery.h"
#include "support/FakeInspectionService.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/performance/LiveResourcesCard.h"
#include "ui/performance/PerformanceScreen.h"
#include "viewmodel/performance/LiveResourcesViewModel.h"

namespace sorvane::ui::gallery {
namespace {

// 2^30 bytes; the memory figures below are whole multiples of it.
constexpr int64_t kPerformanceGiB = int64_t{1} << 30;

// The live resources card after the monitor's second sample found these figures.
QWidget* liveResources(GalleryScope& scope, double cpuUsage, int64_t memoryUsed) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    auto& viewModel =
        scope.keep(std::make_unique<LiveResourcesViewModel>(kit.services().systemMonitor()));
    // `appeared()` comes before the figures are set. Advancing the timers then takes a sample that
    // sees them, and `settle` lets the results reach the card before it is built.
    viewModel.appeared();
    kit.procFiles.nextSample(cpuUsage, memoryUsed);
    kit.state.timers.advance(std::chrono::milliseconds(1500));
    kit.settle();
    return sectionPage(new LiveResourcesCard(viewModel));
}

// Three startup items, one in each of the user-agent, system-agent and system-daemon domains. One
// item has no program path, one has five trigger labels and one has very long names, to stretch
// the rows. There are four snapshots, two of them without a date. When `withIssues` is true, two
// issues are added.
PerformanceInspection someInspection(bool withIssues) {
    PerformanceInspection inspection;
    inspection.startupItems = {
        {"com.example.sync-helper",
         "/Users/tester/Applications/Sync.app/Contents/MacOS/helper",
         {},
         "/Users/tester/Library/LaunchAgents/com.example.sync-helper.plist",
         PerformanceStartupDomain::userAgent,
         false,
         {"At login", "Keep alive"}},
        {"com.example.updater",
         std::nullopt,
         {},
         "/Library/LaunchAgents/com.example.updater.plist",
         PerformanceStartupDomain::systemAgent,
         false,
         {"Every 3600 seconds", "Network state", "Watches paths", "Scheduled", "At login"}},
        {"com.vendor.very.long.label.of.a.privileged.helper.daemon.that.runs.as.root",
         "/Library/PrivilegedHelperTools/com.vendor.very.long.label.of.a.privileged.helper",
         {},
         "/Library/LaunchDaemons/com.vendor.very.long.label.of.a.privileged.helper.plist",
         PerformanceStartupDomain::systemDaemon,
         true,
         {"At login"}},
    };
    inspection.snapshots = {
        {"com.apple.TimeMachine.2024-03-05-101500.local", PerformanceSnapshot::Kind::timeMachine,
         dateFromUnixSeconds(1709633700)},
        {"com.apple.TimeMachine.2024-03-04-090500.local", PerformanceSnapshot::Kind::timeMachine,
         dateFromUnixSeconds(1709543100)},
        {"com.apple.os.update-5D6E1F", PerformanceSnapshot::Kind::systemUpdate, std::nullopt},
        {"com.apple.TimeMachine.broken.local", PerformanceSnapshot::Kind::timeMachine,
         std::nullopt},
    };
    if (withIssues) {
        inspection.issues = {
            {"Could not read /Library/LaunchDaemons", "Permission denied"},
            {"Time Machine snapshots are unavailable", "tmutil is not available on this Mac."},
        };
    }
    return inspection;
}

// How far the deferred callback in `performance` takes the inspection that showing the screen
// starts.
enum class Stage { loading, failed, loaded, empty, deleting };

QWidget* performance(GalleryScope& scope, Stage stage) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    auto& host = scope.keep(std::make_unique<test::RecordingScreenHost>());
    auto inspector = std::make_shared<test::FakeInspectionService>();
    // The scope keeps a copy of the shared pointer, so the fake outlives this function. The
    // callback below also captures `inspector` by value.
    scope.keep(std::make_unique<std::shared_ptr<test::FakeInspectionService>>(inspector));
    // Memory figures for any sample taken before the callback sets new ones.
    kit.procFiles.nextSample(0, 6 * kPerformanceGiB);
    auto* screen =
        new PerformanceScreen(host, std::make_unique<PerformanceViewModel>(
                                        kit.services().systemMonitor(), kit.desktop.services(),
                                        kit.services().outlivingWork(), inspector->handle()));
    // These raw pointers are captured by the deferred callback. The kit lives in the scope and the
    // view model in the screen; the screen is also the timer's context object, so Qt drops the
    // call if the screen is deleted first.
    PerformanceViewModel* viewModel = &screen->viewModel();
    test::WindowTestKit* testKit = &kit;
    // The inspection that showing the screen starts, answered once it is shown.
    QTimer::singleShot(0, screen, [=] {
        testKit->procFiles.nextSample(0.37, 9 * kPerformanceGiB);
        testKit->state.timers.advance(std::chrono::milliseconds(1500));
        testKit->settle();
        // Loading stops here, leaving the inspection unanswered.
        if (stage == Stage::loading) return;
        // The inspection to answer is the last one the fake recorded, the one started when the
        // screen was shown.
        const size_t last = inspector->inspections.last();
        if (stage == Stage::failed) {
            inspector->inspections.finish(
                last, PerformanceFailure(PerformanceInspectorError::timedOut("tmutil")));
            return;
        }
        // The empty stage gets a default inspection. The loaded stage gets the sample with issues.
        // Failed has already returned, so only the deleting stage reaches the sample without
        // issues.
        PerformanceInspection inspection = stage == Stage::empty
                                               ? PerformanceInspection{}
                                               : someInspection(stage == Stage::loaded);
        // While deleting, the snapshots are what matters: the startup items make way.
        if (stage == Stage::deleting) inspection.startupItems.clear();
        inspector->inspections.finish(last, inspection);
        if (stage == Stage::deleting) {
            // The snapshot named here is one of those in `someInspection`. The kit's alerts are
            // answered with 1 right after the request.
            viewModel->requestSnapshotDeletion("com.apple.TimeMachine.2024-03-04-090500.local");
            testKit->desktop.alerts.answer(1);
            // Scrolled down to the snapshots, where the running deletion shows, as the page's
            // height settles.
            if (auto* area = screen->findChild<QScrollArea*>()) {
                QScrollBar* bar = area->verticalScrollBar();
                // Each range change pins the bar at its new maximum, so content that grows later
                // still leaves the view at the bottom; the `setValue` after it covers the current
                // range.
                QObject::connect(bar, &QScrollBar::rangeChanged, bar,
                                 [bar](int, int maximum) { bar->setValue(maximum); });
                bar->setValue(bar->maximum());
            }
        }
    });
    return screen;
}

const ScreenPages performancePages([] {
    // Builds the pages that differ only in the `Stage` they capture.
    const auto page = [](const char* name, Stage stage) {
        return ScreenPage{QString::fromLatin1(name),
                          [stage](GalleryScope& scope) { return performance(scope, stage); }};
    };
    return std::vector<ScreenPage>{
        {QStringLiteral("performance-live-resources"),
         [](GalleryScope& scope) { return liveResources(scope, 0.125, 6 * kPerformanceGiB); }},
        {QStringLiteral("performance-live-resources-busy"),
         [](GalleryScope& scope) { return liveResources(scope, 0.87, 20 * kPerformanceGiB); }},
        page("performance-loading", Stage::loading),
        page("performance-stopped", Stage::failed),
        page("performance-loaded", Stage::loaded),
        page("performance-empty", Stage::empty),
        page("performance-deleting", Stage::deleting),
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery

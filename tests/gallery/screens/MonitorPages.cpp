// The tray monitor's popover.

#include <chrono>

#include "ScreenGallery.h"
#include "support/WindowTestKit.h"
#include "ui/monitor/MonitorPopover.h"
#include "viewmodel/monitor/MenuBarMonitorViewModel.h"

namespace sorvane::ui::gallery {
namespace {

constexpr int64_t kGiB = int64_t{1} << 30;

// The popover after the monitor's second sample found these figures (the totals are the
// machine's: its physical memory and the volume of the test's home).
QWidget* popover(GalleryScope& scope, double cpuUsage, int64_t memoryUsed) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    kit.procFiles.nextSample(0, memoryUsed);
    auto& viewModel = scope.keep(std::make_unique<MenuBarMonitorViewModel>(
        kit.services().systemMonitor(), kit.services().mainQueue()));
    kit.procFiles.nextSample(cpuUsage, memoryUsed);
    kit.state.timers.advance(std::chrono::seconds(2));
    kit.settle();
    return sectionPage(new MonitorPopover(viewModel), Qt::AlignTop | Qt::AlignRight);
}

const ScreenPages monitorPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("monitor-popover"),
         [](GalleryScope& scope) { return popover(scope, 0.125, 6 * kGiB); }},
        {QStringLiteral("monitor-popover-busy"),
         [](GalleryScope& scope) { return popover(scope, 1.0, 20 * kGiB); }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery

// The performance screen's pages.

#include <chrono>

#include "ScreenGallery.h"
#include "support/WindowTestKit.h"
#include "ui/performance/LiveResourcesCard.h"
#include "viewmodel/performance/LiveResourcesViewModel.h"

namespace sorvane::ui::gallery {
namespace {

constexpr int64_t kGiB = int64_t{1} << 30;

// The live resources card after the monitor's second sample found these figures.
QWidget* liveResources(GalleryScope& scope, double cpuUsage, int64_t memoryUsed) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    auto& viewModel =
        scope.keep(std::make_unique<LiveResourcesViewModel>(kit.services().systemMonitor()));
    viewModel.appeared();
    kit.procFiles.nextSample(cpuUsage, memoryUsed);
    kit.state.timers.advance(std::chrono::milliseconds(1500));
    kit.settle();
    return sectionPage(new LiveResourcesCard(viewModel));
}

const ScreenPages performancePages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("performance-live-resources"),
         [](GalleryScope& scope) { return liveResources(scope, 0.125, 6 * kGiB); }},
        {QStringLiteral("performance-live-resources-busy"),
         [](GalleryScope& scope) { return liveResources(scope, 0.87, 20 * kGiB); }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery

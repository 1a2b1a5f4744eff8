// The first-run introduction's pages and the picture of the access list.

#include <chrono>

#include "ScreenGallery.h"
#include "support/FakeFullDiskAccess.h"
#include "support/WindowTestKit.h"
#include "ui/kit/VisibilityHooks.h"
#include "ui/onboarding/FullDiskAccessDemoView.h"
#include "ui/onboarding/OnboardingFlow.h"

namespace sorvane::ui::gallery {
namespace {

using namespace std::chrono_literals;

// The introduction is shown at its own size, not in the main window's detail column.
const std::vector<QSize> kIntroductionSizes = {QSize(680, 560)};

// The introduction on `page`, with access as given.
QWidget* flow(GalleryScope& scope, OnboardingPage page, bool granted, bool openedSettings = false) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    auto access = std::make_shared<test::FakeFullDiskAccess>();
    access->granted = granted;
    auto viewModel = std::make_unique<OnboardingViewModel>(kit.onboardingServices(), access);
    viewModel->appeared();
    viewModel->advance(static_cast<int>(page));
    if (openedSettings) viewModel->openSettingsFromOnboarding();
    return new OnboardingFlow(std::move(viewModel));
}

// The picture of the access list `at` into its loop: the loop starts once the page is shown
// (after reduce motion has put the picture at rest) and runs on the test kit's timers.
QWidget* demoFrame(GalleryScope& scope, std::chrono::milliseconds at) {
    auto& kit = scope.keep(std::make_unique<test::WindowTestKit>());
    auto model = std::make_unique<FullDiskAccessDemo>(kit.services().timers());
    FullDiskAccessDemo& demo = *model;
    QWidget* page = sectionPage(new FullDiskAccessDemoView(std::move(model)), Qt::AlignHCenter);
    // A page hears of its showing after its children.
    installVisibilityHooks(page,
                           [&kit, &demo, at] {
                               demo.start(false);
                               kit.state.timers.advance(at);
                           },
                           {});
    return page;
}

const ScreenPages onboardingPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("onboarding-welcome"),
         [](GalleryScope& scope) { return flow(scope, OnboardingPage::welcome, false); },
         kIntroductionSizes},
        {QStringLiteral("onboarding-mission"),
         [](GalleryScope& scope) { return flow(scope, OnboardingPage::mission, false); },
         kIntroductionSizes},
        {QStringLiteral("onboarding-permission-missing"),
         [](GalleryScope& scope) { return flow(scope, OnboardingPage::permission, false); },
         kIntroductionSizes},
        {QStringLiteral("onboarding-permission-opened"),
         [](GalleryScope& scope) { return flow(scope, OnboardingPage::permission, false, true); },
         kIntroductionSizes},
        {QStringLiteral("onboarding-permission-granted"),
         [](GalleryScope& scope) { return flow(scope, OnboardingPage::permission, true); },
         kIntroductionSizes},
        {QStringLiteral("onboarding-ready-granted"),
         [](GalleryScope& scope) { return flow(scope, OnboardingPage::ready, true); },
         kIntroductionSizes},
        {QStringLiteral("onboarding-ready-missing"),
         [](GalleryScope& scope) { return flow(scope, OnboardingPage::ready, false); },
         kIntroductionSizes},
        {QStringLiteral("onboarding-demo-at-0.0"),
         [](GalleryScope& scope) { return demoFrame(scope, 0ms); }},
        {QStringLiteral("onboarding-demo-at-1.0"),
         [](GalleryScope& scope) { return demoFrame(scope, 1000ms); }},
        {QStringLiteral("onboarding-demo-at-2.5"),
         [](GalleryScope& scope) { return demoFrame(scope, 2500ms); }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery

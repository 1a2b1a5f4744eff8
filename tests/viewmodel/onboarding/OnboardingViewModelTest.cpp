/*
 * Tests the onboarding view model over a scripted full disk access service: the four-page walk,
 * the bottom bar, the completion flag, the access poll, and the settings and reset actions. The
 * poll probes once a second, but only on the permission page. When it sees access granted, it
 * schedules a move to the ready page 800 ms later, and a page change cancels that move. elapse
 * moves the kit's timers and then settles, so posted work runs before each check. The file also
 * covers the presenter's page and tint tables, and the real access manager over a test system.
 */
#include "viewmodel/onboarding/OnboardingViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <filesystem>

#include "support/FakeFullDiskAccess.h"
#include "support/WindowTestKit.h"
#include "viewmodel/permission/EngineFullDiskAccess.h"
#include "viewmodel/permission/PermissionSheetViewModel.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Page = OnboardingPage;

class OnboardingViewModelTest : public ::testing::Test {
protected:
    // Settling after the timers runs whatever the ticks posted to the queues.
    void elapse(std::chrono::milliseconds step) {
        kit.state.timers.advance(step);
        kit.settle();
    }
    bool storedComplete() const {
        return kit.state.system.defaults.boolean("Sorvane.OnboardingComplete").valueOr(false);
    }
    // Steps one page at a time, so the target must lie ahead of the current page; a step past the
    // end does nothing, and an earlier target would never be reached.
    void goTo(Page page) {
        while (viewModel.page() != page) viewModel.advance(+1);
    }

    test::WindowTestKit kit;
    std::shared_ptr<test::FakeFullDiskAccess> access = std::make_shared<test::FakeFullDiskAccess>();
    // Declared after `access`, which therefore exists when the view model takes it.
    OnboardingViewModel viewModel{kit.onboardingServices(), access};
};

TEST_F(OnboardingViewModelTest, FreshSettingsOpenOnTheWelcomePageWithSkipFourDotsAndNext) {
    EXPECT_EQ(viewModel.page(), Page::welcome);
    const BottomBarPresentation bar = viewModel.bottomBar();
    EXPECT_EQ(bar.leading, (BarButton{QStringLiteral("Skip"), BarAction::complete}));
    EXPECT_EQ(bar.trailing, (BarButton{QStringLiteral("Next"), BarAction::forward}));
    // Exactly one dot is lit, the one at the current page's index.
    EXPECT_EQ(bar.currentDot, (std::array<bool, 4>{true, false, false, false}));
    // Onboarding runs without creating the app state.
    EXPECT_FALSE(kit.services().hasAppState());
}

TEST_F(OnboardingViewModelTest,
       TheTrailingButtonsWalkToStartAndEveryStepPublishesPageAndDirection) {
    QSignalSpy pageChanged(&viewModel, &OnboardingViewModel::pageChanged);
    QSignalSpy changed(&viewModel, &OnboardingViewModel::changed);
    // The third step is labelled "Continue" rather than "Next", and it leads to the last page.
    const std::vector<std::pair<QString, Page>> walk{{QStringLiteral("Next"), Page::mission},
                                                     {QStringLiteral("Next"), Page::permission},
                                                     {QStringLiteral("Continue"), Page::ready}};
    for (const auto& [title, next] : walk) {
        const BarButton trailing = viewModel.bottomBar().trailing;
        EXPECT_EQ(trailing.title, title);
        viewModel.perform(trailing.action);
        EXPECT_EQ(viewModel.page(), next);
        EXPECT_EQ(viewModel.direction(), 1);
        // Casting the page to an index works because the pages run from welcome at 0 to ready at
        // 3, as the presenter test shows.
        EXPECT_EQ(viewModel.bottomBar().currentDot[static_cast<size_t>(next)], true);
    }
    EXPECT_EQ(viewModel.bottomBar().trailing,
              (BarButton{QStringLiteral("Start"), BarAction::complete}));
    EXPECT_EQ(viewModel.bottomBar().leading, (BarButton{QStringLiteral("Back"), BarAction::back}));
    // One change per move: page and direction arrive together.
    EXPECT_EQ(pageChanged.count(), 3);
    EXPECT_EQ(changed.count(), 3);

    viewModel.perform(BarAction::back);
    EXPECT_EQ(viewModel.page(), Page::permission);
    EXPECT_EQ(viewModel.direction(), -1);
}

TEST_F(OnboardingViewModelTest, AStepPastEitherEndDoesNothingAndALongStepStopsAtTheEnd) {
    QSignalSpy changed(&viewModel, &OnboardingViewModel::changed);
    // A step before the first page is ignored and emits no change.
    viewModel.advance(-1);
    EXPECT_EQ(viewModel.page(), Page::welcome);
    EXPECT_EQ(changed.count(), 0);

    // A step of 7 stops at the last page instead of running past it.
    viewModel.advance(+7);
    EXPECT_EQ(viewModel.page(), Page::ready);
    viewModel.advance(-1);
    changed.clear();
    viewModel.advance(+1);
    viewModel.advance(+1);
    // The second step was past the end: the direction of the first stays.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(viewModel.direction(), 1);
}

TEST_F(OnboardingViewModelTest, StartAndSkipStoreTheFlagOnceAndNothingElse) {
    QSignalSpy completed(&viewModel, &OnboardingViewModel::completed);
    goTo(Page::ready);
    const size_t writesBefore = kit.state.system.defaults.writeCount();
    viewModel.perform(viewModel.bottomBar().trailing.action);
    // The second press on the same completed flow neither writes again nor emits again.
    viewModel.perform(viewModel.bottomBar().trailing.action);
    EXPECT_TRUE(storedComplete());
    EXPECT_EQ(kit.state.system.defaults.writeCount(), writesBefore + 1);
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(kit.services().hasAppState());

    // "Skip" on the welcome page of another introduction ends it the same way.
    test::WindowTestKit other;
    OnboardingViewModel skipped(other.onboardingServices(), access);
    QSignalSpy skippedCompleted(&skipped, &OnboardingViewModel::completed);
    skipped.perform(skipped.bottomBar().leading.action);
    EXPECT_EQ(skippedCompleted.count(), 1);
    EXPECT_TRUE(other.state.system.defaults.boolean("Sorvane.OnboardingComplete").valueOr(false));
    EXPECT_EQ(other.state.system.defaults.writeCount(), 1u);
}

TEST_F(OnboardingViewModelTest, ThePollSeesAccessArriveOnThePermissionPageAndMovesOnOnce) {
    viewModel.appeared();
    // A second appearance neither primes nor probes again.
    viewModel.appeared();  // only the first showing counts
    EXPECT_EQ(access->primes, 1);
    EXPECT_EQ(access->probes, 1);
    EXPECT_FALSE(viewModel.hasFda());

    // Ticks off the permission page probe nothing.
    elapse(3s);
    EXPECT_EQ(access->probes, 1);

    goTo(Page::permission);
    // The first tick on the permission page probes, which is probe 2.
    elapse(1s);
    EXPECT_EQ(access->probes, 2);
    EXPECT_FALSE(viewModel.hasFda());

    access->granted = true;
    QSignalSpy hasFdaChanged(&viewModel, &OnboardingViewModel::hasFdaChanged);
    QSignalSpy pageChanged(&viewModel, &OnboardingViewModel::pageChanged);
    // The tick that sees access emits one change and schedules the move.
    elapse(1s);
    EXPECT_TRUE(viewModel.hasFda());
    EXPECT_EQ(hasFdaChanged.count(), 1);
    EXPECT_TRUE(viewModel.autoAdvanceScheduled());
    EXPECT_EQ(viewModel.permissionPage().title, QStringLiteral("Permission granted"));
    // 799 ms plus 1 ms puts the move at exactly 800 ms after the granting tick.
    elapse(799ms);
    EXPECT_EQ(viewModel.page(), Page::permission);
    elapse(1ms);
    EXPECT_EQ(viewModel.page(), Page::ready);
    EXPECT_FALSE(viewModel.autoAdvanceScheduled());
    EXPECT_EQ(viewModel.readyPage().title, QStringLiteral("You're ready"));

    // On the ready page the poll neither moves again nor re-reports access, however long it runs.
    elapse(10s);
    EXPECT_EQ(pageChanged.count(), 1);
    EXPECT_EQ(hasFdaChanged.count(), 1);

    // Back on the permission page with access: the next tick (0.2 s on) schedules the move again.
    viewModel.perform(BarAction::back);
    elapse(200ms);
    EXPECT_TRUE(viewModel.autoAdvanceScheduled());
    elapse(799ms);
    EXPECT_EQ(viewModel.page(), Page::permission);
    elapse(1ms);
    EXPECT_EQ(viewModel.page(), Page::ready);
}

TEST_F(OnboardingViewModelTest, APendingMoveDoesNothingAfterThePageChangedAndARevokeOnlyFlips) {
    access->granted = true;
    // The first probe happens at appearance, so access is known on the welcome page.
    viewModel.appeared();
    // Seen on the welcome page: no move is scheduled there.
    EXPECT_TRUE(viewModel.hasFda());
    EXPECT_FALSE(viewModel.autoAdvanceScheduled());

    goTo(Page::permission);
    elapse(1s);
    EXPECT_TRUE(viewModel.autoAdvanceScheduled());
    // Going back at 1 s, with the move pending, means the move at 1.8 s finds another page and
    // does nothing.
    viewModel.perform(BarAction::back);
    elapse(800ms);
    EXPECT_EQ(viewModel.page(), Page::mission);
    EXPECT_FALSE(viewModel.autoAdvanceScheduled());

    viewModel.advance(+1);
    access->granted = false;
    elapse(200ms);  // the pending tick of the earlier second
    EXPECT_FALSE(viewModel.hasFda());
    // With access revoked, 5 s of ticks on the permission page schedule nothing and leave the page
    // where it is.
    elapse(5s);
    EXPECT_EQ(viewModel.page(), Page::permission);
    EXPECT_FALSE(viewModel.autoAdvanceScheduled());
    // With access absent again, the permission page shows its original title.
    EXPECT_EQ(viewModel.permissionPage().title, QStringLiteral("One permission, then we're done"));
}

TEST_F(OnboardingViewModelTest, TheSettingsButtonOpensTheAddressRevealsLaterAndSwitchesToTheLinks) {
    goTo(Page::permission);
    EXPECT_EQ(viewModel.permissionPage().mainButton,
              QStringLiteral("Open Settings & reveal Velvoro"));
    EXPECT_FALSE(viewModel.permissionPage().showsLinks);

    // Opening settings also flips the page to its reopen label and links.
    viewModel.openSettingsFromOnboarding();
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 1u);
    EXPECT_EQ(kit.desktop.workspace.opened[0], fullDiskAccessSettingsUrl());
    EXPECT_EQ(
        kit.desktop.workspace.opened[0].toString(),
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"));
    EXPECT_TRUE(viewModel.hasOpenedSettings());
    EXPECT_EQ(viewModel.permissionPage().mainButton, QStringLiteral("Reopen Settings"));
    EXPECT_TRUE(viewModel.permissionPage().showsLinks);
    // The app is revealed 500 ms after settings open, not at once.
    elapse(499ms);
    EXPECT_EQ(access->reveals, 0);
    elapse(1ms);
    EXPECT_EQ(access->reveals, 1);

    // The reset waits for its tool off the main thread; the reads follow it.
    viewModel.resetPermissions();
    EXPECT_EQ(access->resets, 0);
    // The settle runs the reset; it happens once, priming is not repeated, and the page stays on
    // permission.
    kit.settle();
    EXPECT_EQ(access->resets, 1);
    EXPECT_EQ(access->primes, 1);
    EXPECT_EQ(viewModel.page(), Page::permission);
}

TEST(OnboardingPresenterTest, PagesTintsAndTheClosingPageFollowTheirTables) {
    // Indices 0 to 3 map to pages; anything outside gives nullopt.
    EXPECT_EQ(onboardingPage(0), Page::welcome);
    EXPECT_EQ(onboardingPage(3), Page::ready);
    EXPECT_EQ(onboardingPage(-1), std::nullopt);
    EXPECT_EQ(onboardingPage(4), std::nullopt);
    const std::vector<std::pair<Page, OnboardingTint>> tints{
        {Page::welcome, OnboardingTint::blue},
        {Page::mission, OnboardingTint::purple},
        {Page::permission, OnboardingTint::orange},
        {Page::ready, OnboardingTint::green}};
    for (const auto& [page, tint] : tints) EXPECT_EQ(pageTint(page), tint);

    // The flag selects the granted form (green) or the limited form (orange), each with its own
    // title and message.
    EXPECT_EQ(presentReadyPage(true),
              (ReadyPresentation{true, OnboardingTint::green, QStringLiteral("You're ready"),
                                 QStringLiteral("Hit Start to run your first Smart Scan.")}));
    EXPECT_EQ(
        presentReadyPage(false),
        (ReadyPresentation{false, OnboardingTint::orange, QStringLiteral("Ready when you are"),
                           QStringLiteral("Some features will be limited without Full Disk "
                                          "Access. You can grant it later in Settings.")}));
}

// The real manager over a test system: on this desktop the privacy folder is absent, so access
// counts as granted and the flow shows its granted forms; where the folder exists, the probe reads
// the protected locations.
TEST(OnboardingWithTheRealManagerTest, AccessFollowsTheProbedLocations) {
    test::WindowTestKit kit;
    const std::string root = kit.state.system.sandboxPaths();
    // Sets the executable path, which the reveal below is expected to pass on unchanged.
    kit.state.system.program.executablePath = "/opt/velvoro/bin/sorvane";
    auto manager = std::make_shared<FullDiskAccessManager>(kit.state.system.context());
    auto access = std::make_shared<EngineFullDiskAccess>(manager, kit.desktop.workspace);
    OnboardingViewModel viewModel(kit.onboardingServices(), access);

    viewModel.appeared();
    EXPECT_TRUE(viewModel.hasFda());

    std::filesystem::create_directories(kit.state.system.paths.privacy.privacyFolder);
    // Two steps from welcome lands on the permission page, where the poll probes on each tick.
    viewModel.advance(+2);
    // Only the timers move, with no settle, and the probe's answer is already visible after the
    // tick.
    kit.state.timers.advance(1s);
    EXPECT_FALSE(viewModel.hasFda());

    std::filesystem::create_directories(kit.state.system.home() + "/Library/Mail");
    kit.state.timers.advance(1s);
    EXPECT_TRUE(viewModel.hasFda());

    viewModel.revealAppInFinder();
    // The reveal goes to the desktop workspace with the program's executable path.
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{"/opt/velvoro/bin/sorvane"});
}

}  // namespace
}  // namespace sorvane

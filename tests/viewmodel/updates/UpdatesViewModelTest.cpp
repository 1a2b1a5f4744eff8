/*
 * Tests of UpdatesViewModel driven through WindowTestKit and a FakeUpdater behind FakeCaskUpdates:
 * visiting, checking, selecting, confirming through an alert, upgrading, failing, work that
 * outlives the screen, the ticking "last checked" text, and opening the App Store. visit() makes a
 * fresh fake and view model and calls appeared(). Each test then finishes the fake's operations by
 * hand, advances the fake clock and timers, and reads page() and rows() after each step. An
 * English ICU locale is held for the fixture's lifetime so that relative-time text is predictable.
 */
#include "viewmodel/updates/UpdatesViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "support/FakeCaskUpdates.h"
#include "support/ProcessLocale.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

// Every update goes from 1.0 to 2.0, so the confirmation text is predictable.
ManagedAppUpdate heldUpdate(const std::string& token, bool pinned = false) {
    return {token, {"1.0"}, "2.0", pinned};
}

class UpdatesViewModelTest : public ::testing::Test {
protected:
    // A visit of the screen with a fresh updater; the fake's record outlives it.
    std::unique_ptr<UpdatesViewModel> visit(bool brewInstalled = true) {
        // A new fake for each visit starts its counters at zero. The fixture keeps its own shared
        // pointer, so the record stays readable after the view model is reset.
        fake = std::make_shared<test::FakeUpdater>();
        fake->brewInstalled = brewInstalled;
        auto viewModel = std::make_unique<UpdatesViewModel>(
            kit.services().appState(), kit.services().context().clock(), kit.services().timers(),
            kit.desktop.services(), kit.services().outlivingWork(),
            std::make_unique<test::FakeCaskUpdates>(fake));
        // Calls appeared() as the screen would. After this, the fake has seen one Homebrew lookup
        // and no check.
        viewModel->appeared();
        return viewModel;
    }
    Date now() { return kit.state.system.clock.now(); }

    // Declared before kit, so the locale is set before the services are built and is restored only
    // after they are destroyed.
    test::ScopedIcuLocale english{"en_US"};
    test::WindowTestKit kit;
    std::shared_ptr<test::FakeUpdater> fake;
};

TEST_F(UpdatesViewModelTest, AFreshVisitChecksNothingUntilAsked) {
    // Both visits run in one test; each call to visit() replaces fake, so the counters checked
    // below belong to that visit alone.
    for (bool brew : {true, false}) {
        auto viewModel = visit(brew);
        const UpdatesPresentation& page = viewModel->page();
        EXPECT_EQ(page.card, brew ? UpdatesCard::firstCheck : UpdatesCard::homebrewMissing);
        EXPECT_EQ(page.checkTitle, QStringLiteral("Check for Updates"));
        EXPECT_EQ(page.checkEnabled, brew);
        EXPECT_FALSE(page.showsBottomBar);
        EXPECT_EQ(page.lastChecked, std::nullopt);
        EXPECT_EQ(fake->brewLookups, 1);
        EXPECT_TRUE(fake->checks.empty());
    }
}

TEST_F(UpdatesViewModelTest, CheckSelectConfirmUpgradeAndTheStatusThatFollows) {
    auto viewModel = visit();
    viewModel->startUpdateCheck();
    EXPECT_EQ(viewModel->page().card, UpdatesCard::checking);
    EXPECT_FALSE(viewModel->page().checkEnabled);
    // A second start while one runs is refused by the updater.
    viewModel->startUpdateCheck();
    // The second start reaches the updater but adds no check.
    EXPECT_EQ(fake->checks.size(), 1u);
    // "gamma" is pinned and is used below to show that a pinned row cannot be selected.
    fake->finishCheck({heldUpdate("alpha"), heldUpdate("beta"), heldUpdate("gamma", true)}, now());
    kit.state.system.clock.advance(1s);
    // The clock supplies the one second of "1 second ago". The timers must also advance so the
    // periodic refresh recomputes the text.
    kit.state.timers.advance(1s);

    const UpdatesPresentation& page = viewModel->page();
    EXPECT_EQ(page.card, UpdatesCard::list);
    EXPECT_EQ(page.listTitle, QStringLiteral("3 updates available"));
    EXPECT_EQ(page.checkTitle, QStringLiteral("Check Again"));
    EXPECT_EQ(page.lastChecked, QStringLiteral("1 second ago"));
    EXPECT_TRUE(page.showsBottomBar);
    EXPECT_EQ(page.selectionSummary, QStringLiteral("Select apps to update"));
    EXPECT_FALSE(page.summaryIsPrimary);
    EXPECT_EQ(page.upgradeTitle, QStringLiteral("Upgrade 0 Apps"));
    EXPECT_FALSE(page.upgradeEnabled);

    viewModel->setSelected("beta", true);
    viewModel->setSelected("gamma", true);  // pinned: stays off
    EXPECT_EQ(viewModel->page().selectionSummary, QStringLiteral("1 app selected"));
    EXPECT_EQ(viewModel->page().upgradeTitle, QStringLiteral("Upgrade 1 App"));
    EXPECT_TRUE(viewModel->page().upgradeEnabled);
    // Rows keep the order of the updates, so index 2 is "gamma".
    EXPECT_FALSE(viewModel->rows()[2].isSelected);

    viewModel->requestUpgrade();
    auto* alert = kit.desktop.alerts.latestOpen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->request.title, QStringLiteral("Upgrade selected apps?"));
    // The second button confirms the upgrade and repeats the upgrade button's title.
    EXPECT_EQ(alert->request.buttons[1].title, QStringLiteral("Upgrade 1 App"));
    EXPECT_TRUE(alert->request.message.startsWith(
        QStringLiteral("Homebrew will upgrade Beta 1.0 to 2.0.")));
    // The selection changes while the alert is open: the captured list is what is upgraded.
    viewModel->setSelected("alpha", true);
    kit.desktop.alerts.press(QStringLiteral("Upgrade 1 App"));
    ASSERT_EQ(fake->upgrades.size(), 1u);
    // Only "beta", captured when the alert opened, is upgraded; "alpha", selected later, is not.
    EXPECT_EQ(fake->upgrades[0].confirmed, std::vector{heldUpdate("beta")});
    EXPECT_TRUE(viewModel->page().isUpgrading);
    EXPECT_FALSE(viewModel->page().upgradeEnabled);
    EXPECT_FALSE(viewModel->rows()[0].isCheckable);

    kit.state.system.clock.advance(2min);
    // The updater reports what is still outdated. The list shrinks to those two, and "alpha" stays
    // selected because it is still listed.
    fake->finishUpgrade({heldUpdate("alpha"), heldUpdate("gamma", true)}, now(),
                        "Homebrew updated the selected app.");
    EXPECT_EQ(viewModel->page().statusMessage,
              QStringLiteral("Homebrew updated the selected app."));
    EXPECT_EQ(viewModel->page().listTitle, QStringLiteral("2 updates available"));
    EXPECT_EQ(viewModel->page().selectionSummary, QStringLiteral("1 app selected"));

    // Cancelling the alert upgrades nothing.
    viewModel->requestUpgrade();
    // Only the confirm button starts an upgrade.
    kit.desktop.alerts.press(QStringLiteral("Cancel"));
    EXPECT_EQ(fake->upgrades.size(), 1u);
}

TEST_F(UpdatesViewModelTest, AFailedUpgradeShowsTheFailureAndKeepsTheBottomBar) {
    auto viewModel = visit();
    viewModel->startUpdateCheck();
    fake->finishCheck({heldUpdate("alpha")}, now());
    viewModel->setSelected("alpha", true);
    viewModel->requestUpgrade();
    // Index 1 is the confirm button.
    kit.desktop.alerts.answer(1);
    fake->failUpgrade("Error: Download failed");

    const UpdatesPresentation& page = viewModel->page();
    EXPECT_EQ(page.card, UpdatesCard::failure);
    EXPECT_EQ(page.errorMessage, QStringLiteral("Error: Download failed"));
    EXPECT_TRUE(page.showsBottomBar);
    // Checking stays enabled after a failure, so the user can try again.
    EXPECT_TRUE(page.checkEnabled);

    // "Try Again" checks again, which clears the failure.
    viewModel->startUpdateCheck();
    EXPECT_EQ(viewModel->page().card, UpdatesCard::checking);
}

TEST_F(UpdatesViewModelTest, WorkStartedOnAVisitRunsToItsEndAfterTheScreenIsGone) {
    auto viewModel = visit();
    viewModel->startUpdateCheck();
    fake->finishCheck({heldUpdate("alpha")}, now());
    viewModel->setSelected("alpha", true);
    viewModel->requestUpgrade();
    kit.desktop.alerts.answer(1);
    // The confirmed upgrade is registered as work that outlives the screen.
    EXPECT_EQ(kit.services().outlivingWork().count(), 1u);

    viewModel.reset();
    fake->finishUpgrade({}, now(), "Homebrew updated the selected app.");
    // Finishing the upgrade after the view model is gone still takes it off the list of outliving
    // work.
    EXPECT_EQ(kit.services().outlivingWork().count(), 0u);

    // An alert answered after the screen went starts nothing.
    auto next = visit();
    next->startUpdateCheck();
    fake->finishCheck({heldUpdate("alpha")}, now());
    next->setSelected("alpha", true);
    next->requestUpgrade();
    next.reset();
    // The alert belongs to a view model that no longer exists; answering it does nothing.
    kit.desktop.alerts.answer(1);
    EXPECT_TRUE(fake->upgrades.empty());
}

TEST_F(UpdatesViewModelTest, LastCheckedKeepsItselfCurrentWhileShown) {
    auto viewModel = visit();
    viewModel->startUpdateCheck();
    fake->finishCheck({}, now());
    EXPECT_EQ(viewModel->page().card, UpdatesCard::upToDate);
    // Counts publications from here on, so the finished check is not included.
    QSignalSpy pageChanged(viewModel.get(), &UpdatesViewModel::pageChanged);

    kit.state.system.clock.advance(3min);
    kit.state.timers.advance(1s);
    EXPECT_EQ(viewModel->page().lastChecked, QStringLiteral("3 minutes ago"));
    // Three minutes on the clock and one timer tick give one publication with the new text.
    EXPECT_EQ(pageChanged.count(), 1);
    // Unchanged text: nothing is published.
    kit.state.timers.advance(1s);
    // The tick recomputed the same text, so the count stays at 1.
    EXPECT_EQ(pageChanged.count(), 1);

    // After disappearing, the screen stops refreshing, so an hour later the text is still the old
    // one.
    viewModel->disappeared();
    kit.state.system.clock.advance(1h);
    kit.state.timers.advance(10s);
    EXPECT_EQ(viewModel->page().lastChecked, QStringLiteral("3 minutes ago"));
}

TEST_F(UpdatesViewModelTest, RowsTakeTheInstalledApplicationsNamesOnceTheyAreLoaded) {
    auto viewModel = visit();
    viewModel->startUpdateCheck();
    // No app is installed yet, so the row uses Homebrew's name for the token.
    fake->finishCheck(
        {heldUpdate("photo-viewer")}, now(),
        {{"photo-viewer", {"Photo Viewer (Cask)", std::nullopt, std::nullopt, false}}});
    EXPECT_EQ(viewModel->rows()[0].name, QStringLiteral("Photo Viewer (Cask)"));

    InstalledApp installed;
    installed.id = Uuid::generate();
    installed.appName = "PhotoViewer";
    installed.path = "/Applications/PhotoViewer.app";
    kit.state.installedApps.setApps({installed});
    kit.services().appState().loadInstalledApps();
    // Loading installed apps makes the rows update themselves. "PhotoViewer" has the same key,
    // "photoviewer", as the token's base name, so its name wins.
    kit.settle();
    EXPECT_EQ(viewModel->rows()[0].name, QStringLiteral("PhotoViewer"));
    // The matched installed app also supplies the icon path.
    EXPECT_EQ(viewModel->rows()[0].iconPath, "/Applications/PhotoViewer.app");
}

TEST_F(UpdatesViewModelTest, TheAppStoreHasNoPageHereAndTheOpenerOnlyAsks) {
    auto viewModel = visit();
    // The opener only asks the workspace to open a macappstore link; this test checks only its
    // scheme.
    viewModel->openAppStoreUpdates();
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 1u);
    EXPECT_EQ(kit.desktop.workspace.opened[0].scheme(), QStringLiteral("macappstore"));
}

}  // namespace
}  // namespace sorvane

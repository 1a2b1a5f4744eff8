/*
 * Exercises the main window's view model over the kit's app state, theme and fake alert presenter,
 * covering sidebar selection and focus, apps handed over from outside, cleanup failures, the
 * access banner and card, badges and appearance. The view model reacts to changes in the shared
 * app state rather than being called for them. Most tests therefore change that state or a fake
 * and then settle the kit before checking. failCleanup drives one clean run through the fake
 * cleaner to a chosen outcome, so a test can see whether the view model answers with an alert, an
 * access request or a retry.
 */
#include "viewmodel/shell/MainWindowViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using Context = PermissionCoordinator::PromptContext;

// Smart scan cleaning, the section a new window starts on.
const AppSection kSmartCare = AppSection::cleaning(CleaningCategory::smartScan);

// An app to hand over, with only its name and path set.
InstalledApp editor() {
    InstalledApp app;
    app.appName = "Editor";
    app.path = "/Applications/Editor.app";
    return app;
}

class MainWindowViewModelTest : public ::testing::Test {
protected:
    AppState& state() { return kit.services().appState(); }
    PermissionCoordinator& permission() { return state().permissionCoordinator(); }

    // A cleanup run over `items` that removes none of `survivors` and complains with `messages`.
    void failCleanup(std::vector<std::string> messages, const std::vector<CleanableItem>& items,
                     bool survive) {
        // With survive true, no path is reported removed, so every item is left behind. Otherwise
        // each one is removed and only the messages describe the failure.
        state().clean(items);
        kit.settle();
        CleanupOutcome outcome;
        outcome.messages = std::move(messages);
        if (!survive) {
            for (const CleanableItem& item : items) outcome.removedPaths.insert(item.path);
        }
        // Finishes the most recent clean run, the one just started, with the built outcome.
        // Settling then lets the app state and the view model react.
        kit.state.cleaner.cleans.finish(kit.state.cleaner.cleans.last(), outcome);
        kit.settle();
    }

    // Built over the kit's shared app state, so anything set before make() is already visible to
    // it.
    MainWindowViewModel make() {
        return {kit.services().appState(), kit.services().theme(), kit.desktop.alerts};
    }

    test::WindowTestKit kit;
};

TEST_F(MainWindowViewModelTest, StartsOnSmartCareAndFocusesItOnceShown) {
    MainWindowViewModel viewModel = make();
    EXPECT_EQ(viewModel.selectedSection(), kSmartCare);
    // There is no focus until contentShown() is called.
    EXPECT_EQ(viewModel.focusedSection(), std::nullopt);
    EXPECT_FALSE(viewModel.cleanupExpanded() || viewModel.advancedToolsExpanded());
    viewModel.contentShown();
    EXPECT_EQ(viewModel.focusedSection(), kSmartCare);
}

TEST_F(MainWindowViewModelTest, SelectingACategoryOpensItsGroupOnceAndMovesTheFocus) {
    MainWindowViewModel viewModel = make();
    QSignalSpy selected(&viewModel, &MainWindowViewModel::selectedSectionChanged);
    QSignalSpy changed(&viewModel, &MainWindowViewModel::changed);
    // As the dashboard's navigation does it.
    const AppSection systemJunk = AppSection::cleaning(CleaningCategory::systemJunk);
    viewModel.selectSection(systemJunk);
    EXPECT_EQ(viewModel.selectedSection(), systemJunk);
    EXPECT_EQ(viewModel.focusedSection(), systemJunk);
    EXPECT_TRUE(viewModel.cleanupExpanded());
    EXPECT_FALSE(viewModel.advancedToolsExpanded());
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(changed.count(), 1);  // one complete change

    // The user closes the group; the arrow keys walk from the hidden row as from none.
    viewModel.setCleanupExpanded(false);
    // Down from a hidden row starts over at the top, on Smart Care.
    viewModel.moveSelection(MoveDirection::down);
    EXPECT_EQ(viewModel.selectedSection(), kSmartCare);
    EXPECT_FALSE(viewModel.cleanupExpanded());  // groups only open, never close, by selection
    // Left leaves the selection on Smart Care.
    viewModel.moveSelection(MoveDirection::left);
    EXPECT_EQ(viewModel.selectedSection(), kSmartCare);
}

TEST_F(MainWindowViewModelTest, AnApplicationHandedOverSelectsTheUninstaller) {
    MainWindowViewModel viewModel = make();
    // Starting on another section shows that the hand-over changes the selection, and the pending
    // app is consumed.
    viewModel.selectSection(AppSection::orphans());
    state().setPendingExternalApp(editor());
    EXPECT_EQ(viewModel.selectedSection(), AppSection::apps());
    EXPECT_EQ(viewModel.focusedSection(), AppSection::apps());
    EXPECT_EQ(state().pendingExternalApp(), std::nullopt);
}

TEST_F(MainWindowViewModelTest, AHandOverThatCameBeforeTheWindowIsTakenWhenItShows) {
    // Set before the window exists, so the view model waits for contentShown() before taking it.
    state().setPendingExternalApp(editor());
    MainWindowViewModel viewModel = make();
    EXPECT_EQ(viewModel.selectedSection(), kSmartCare);
    viewModel.contentShown();
    EXPECT_EQ(viewModel.selectedSection(), AppSection::apps());
    EXPECT_EQ(viewModel.focusedSection(), AppSection::apps());
    EXPECT_EQ(state().pendingExternalApp(), std::nullopt);
}

TEST_F(MainWindowViewModelTest, AFailureAccessWouldFixAsksForAccessInsteadOfAnAlert) {
    MainWindowViewModel viewModel = make();
    // The probe reports no access, so surviving items make this a failure that access would fix.
    kit.state.accessProbe.answer(false);
    const std::vector<CleanableItem> survivors = {test::scannedItem("/Users/me/Library/Mail/a", 1),
                                                  test::scannedItem("/Users/me/Library/Mail/b", 1)};
    // No messages, and both items survive.
    failCleanup({}, survivors, true);

    EXPECT_TRUE(kit.desktop.alerts.shown.empty());
    EXPECT_EQ(state().cleanError(), std::nullopt);
    EXPECT_FALSE(state().cleanErrorIsFDAFixable());
    EXPECT_TRUE(permission().isRequesting());
    // The request carries the count of items left behind, 2.
    EXPECT_EQ(permission().context(), Context::cleanup(2));
    EXPECT_TRUE(viewModel.permissionSheetShown());

    // Closing the sheet by hand abandons the retry.
    viewModel.permissionSheetClosedByUser();
    EXPECT_FALSE(permission().isRequesting());
    EXPECT_FALSE(viewModel.permissionSheetShown());
    // Granting access later and waiting past the retry delay starts no new clean.
    kit.state.accessProbe.answer(true);
    kit.state.timers.advance(std::chrono::seconds(3));
    kit.settle();
    EXPECT_EQ(kit.state.cleaner.cleans.count(), 1u);  // the run alone, no retry
}

TEST_F(MainWindowViewModelTest, AFixableFailureWithAccessAlreadyGrantedRetriesAtOnce) {
    MainWindowViewModel viewModel = make();
    // The container believed access missing; the coordinator's own probe finds it.
    kit.state.accessProbe.script({false});
    failCleanup({}, {test::scannedItem("/Users/me/Library/Mail/a", 1)}, true);
    // Neither an alert nor the sheet appears; the retry is started directly.
    EXPECT_TRUE(kit.desktop.alerts.shown.empty());
    EXPECT_FALSE(viewModel.permissionSheetShown());
    EXPECT_EQ(kit.state.cleaner.cleans.count(), 2u);  // the run, then its retry
}

TEST_F(MainWindowViewModelTest, AnyOtherFailureShowsItsTextOnceUntilOK) {
    MainWindowViewModel viewModel = make();
    const std::vector<CleanableItem> items = {test::scannedItem("/Users/me/a", 1)};
    // Every item is removed, so only the message makes this a failure, and it becomes the alert
    // body.
    failCleanup({"The disk is busy."}, items, false);
    ASSERT_EQ(kit.desktop.alerts.shown.size(), 1u);
    const AlertRequest& alert = kit.desktop.alerts.shown[0].request;
    EXPECT_EQ(alert.title, QStringLiteral("Couldn't clean everything"));
    EXPECT_EQ(alert.message, QStringLiteral("The disk is busy."));
    ASSERT_EQ(alert.buttons.size(), 1u);
    EXPECT_EQ(alert.buttons[0].title, QStringLiteral("OK"));
    // A single OK button in the cancel role.
    EXPECT_EQ(alert.buttons[0].role, AlertButton::Role::cancel);

    // Other changes while it is up open no second alert.
    state().setFdaBannerDismissed(true);
    EXPECT_EQ(kit.desktop.alerts.shown.size(), 1u);
    // OK clears the app state's error, so a later state change shows no alert for it.
    kit.desktop.alerts.press(QStringLiteral("OK"));
    EXPECT_EQ(state().cleanError(), std::nullopt);
    state().setFdaBannerDismissed(false);
    EXPECT_EQ(kit.desktop.alerts.shown.size(), 1u);

    // The next failure comes back, naming what stayed as it is shown everywhere: a line break
    // as an escape. A dismissal counts as OK.
    failCleanup({},
                {test::scannedItem("/Users/me/Tally <b>BOLDB", 1),
                 test::scannedItem("/Users/me/two\nlines", 1)},
                true);
    // The alert escapes the line break but keeps the markup characters as typed.
    ASSERT_EQ(kit.desktop.alerts.shown.size(), 2u);
    EXPECT_TRUE(kit.desktop.alerts.shown[1].request.message.startsWith(
        QStringLiteral("Couldn't remove Tally <b>BOLDB, two\\nlines.")))
        << kit.desktop.alerts.shown[1].request.message.toStdString();
    kit.desktop.alerts.answer(-1);
    EXPECT_EQ(state().cleanError(), std::nullopt);
}

TEST_F(MainWindowViewModelTest, TheBannerShowsWhileAccessIsMissingUntilDismissed) {
    MainWindowViewModel viewModel = make();
    // Access counts as present until the first probe says otherwise.
    EXPECT_FALSE(viewModel.bannerShown());
    EXPECT_TRUE(viewModel.accessCard().granted);
    kit.state.accessProbe.answer(false);
    // Activation starts a fresh probe, and settling delivers its answer.
    viewModel.applicationBecameActive();
    kit.settle();
    EXPECT_TRUE(viewModel.bannerShown());
    EXPECT_FALSE(viewModel.accessCard().granted);
    EXPECT_TRUE(viewModel.accessCard().offersSetUp);

    // "Set up" asks for access in general, for no items.
    viewModel.requestFullDiskAccess();
    EXPECT_TRUE(permission().isRequesting());
    EXPECT_EQ(permission().context(), Context::general());
    EXPECT_TRUE(permission().failedItemPaths().empty());
    // Closing the sheet ends the request before the banner is dismissed.
    viewModel.permissionSheetClosedByUser();

    viewModel.dismissBanner();
    EXPECT_FALSE(viewModel.bannerShown());
    EXPECT_FALSE(viewModel.accessCard().granted);  // the card still tells

    // Granted while the banner was up: it goes.
    state().setFdaBannerDismissed(false);
    // Clearing the dismissal in the app state brings the banner back.
    EXPECT_TRUE(viewModel.bannerShown());
    kit.state.accessProbe.answer(true);
    viewModel.applicationBecameActive();
    kit.settle();
    EXPECT_FALSE(viewModel.bannerShown());
    EXPECT_TRUE(viewModel.accessCard().granted);
}

TEST_F(MainWindowViewModelTest, SetUpWithAccessGrantedProbesTheContainerAgain) {
    MainWindowViewModel viewModel = make();
    kit.settle();
    // Settling first means the start-up probes are already counted in before.
    const int before = kit.state.accessProbe.probes();
    viewModel.requestFullDiskAccess();
    // Access is already granted, so no request stays open.
    EXPECT_FALSE(permission().isRequesting());
    kit.settle();
    EXPECT_GT(kit.state.accessProbe.probes(), before + 1);  // the request's, then the refresh
}

TEST_F(MainWindowViewModelTest, BadgesFollowTheContainer) {
    MainWindowViewModel viewModel = make();
    // There are no badges before any apps load.
    EXPECT_TRUE(viewModel.badges().empty());
    InstalledApp app = editor();
    // The same app listed twice still counts as 2.
    kit.state.installedApps.setApps({app, app});
    state().loadInstalledApps();
    kit.settle();
    EXPECT_EQ(viewModel.badges().at(AppSection::apps()), QStringLiteral("2"));
    state().setOrphanedFiles({"/Users/me/Library/Caches/gone"});
    EXPECT_EQ(viewModel.badges().at(AppSection::orphans()), QStringLiteral("1"));
    // Smart Care has no badge entry at all.
    EXPECT_EQ(viewModel.badges().count(kSmartCare), 0u);
}

TEST_F(MainWindowViewModelTest, TheAppearanceMenuWritesOneOfTheThreeValues) {
    // An unknown stored value shows as system.
    kit.state.system.defaults.set(settings::appearance.key, PlistValue(std::string("sepia")));
    MainWindowViewModel viewModel = make();
    EXPECT_EQ(viewModel.appearance(), AppearanceMode::system);
    viewModel.setAppearance(AppearanceMode::dark);
    EXPECT_EQ(viewModel.appearance(), AppearanceMode::dark);
    EXPECT_EQ(kit.state.system.defaults.string(settings::appearance.key).value, "dark");
    // The choice is stored as its raw text and applied to the appearance.
    EXPECT_EQ(kit.appliedAppearances.back(), AppearanceMode::dark);
}

}  // namespace
}  // namespace sorvane

/*
 * Tests how the state container loads installed applications and handles external uninstall
 * requests, driven through the StateTestKit services. Each test seeds the kit's application list
 * or lookup, builds a state, and calls kit.settle() to run the queued background and main-thread
 * work before checking results. Requests arrive either by direct presentExternalUninstall calls or
 * by notifications posted to the kit's request channel. Each presented application becomes the
 * selection and the pending external app, and is the subject of one related-file search.
 */
#include <gtest/gtest.h>

#include "state/AppState.h"
#include "state/ExternalUninstallRequest.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

// Builds a record with a fresh id, so each call yields a distinct application. The bundle
// identifier is the name appended to a fixed prefix, e.g. "Editor" gives com.example.Editor.
InstalledApp app(std::string name, std::string path) {
    InstalledApp record;
    record.id = Uuid::generate();
    record.appName = name;
    record.bundleIdentifier = "com.example." + name;
    record.path = std::move(path);
    return record;
}

class AppStateAppsTest : public ::testing::Test {
protected:
    // The state after its installed applications have loaded.
    std::unique_ptr<AppState> loadedState(std::vector<InstalledApp> apps) {
        kit.installedApps.setApps(std::move(apps));
        auto state = kit.makeState();
        // Loading is asked for explicitly here. settle then runs the off-thread load and its
        // main-thread delivery, so the list is filled before the state is returned.
        state->loadInstalledApps();
        kit.settle();
        return state;
    }

    // Owns the services each state is built from; as a member it is fresh for every test.
    test::StateTestKit kit;
};

TEST_F(AppStateAppsTest, StartedServicesLoadTheListOffTheMainThreadAndKeepTheSelection) {
    const InstalledApp editor = app("Editor", "/Applications/Editor.app");
    kit.installedApps.setApps({editor});
    // Passing true starts services at construction, which begins the load at once; the list stays
    // empty until settle.
    auto state = kit.makeState(true);
    EXPECT_TRUE(state->isLoadingApps());
    EXPECT_TRUE(state->installedApps().empty());
    const InstalledApp chosen = app("Chosen", "/elsewhere/Chosen.app");
    // A selection made while the load is still running must survive the load's completion.
    state->setSelectedApp(chosen);

    kit.settle();
    EXPECT_FALSE(state->isLoadingApps());
    EXPECT_EQ(state->installedApps(), std::vector<InstalledApp>{editor});
    // Exactly one load ran, even though services started it during construction.
    EXPECT_EQ(kit.installedApps.loads(), 1);
    EXPECT_EQ(state->selectedApp(), chosen);
}

TEST_F(AppStateAppsTest, AListedApplicationIsFoundByItsStandardizedPathWithoutALookup) {
    const InstalledApp editor = app("Editor", "/Applications/Editor.app");
    auto state = loadedState({app("Other", "/Applications/Other.app"), editor});
    // The path has a "." segment, a Tools/.. pair and a trailing slash. Standardizing it yields
    // /Applications/Editor.app, which matches the second listed record.
    state->presentExternalUninstall("/Applications/./Tools/../Editor.app/");
    EXPECT_EQ(state->selectedApp(), editor);
    EXPECT_EQ(state->pendingExternalApp(), editor);
    EXPECT_TRUE(state->isScanningAppFiles());
    ASSERT_EQ(kit.relatedFiles.searches.count(), 1u);
    EXPECT_EQ(kit.relatedFiles.searches[0].app, editor);
    // Nothing is queued in the background and the search has already started without settle, so
    // the match came from the loaded list rather than a lookup.
    EXPECT_EQ(kit.background.pending(), 0u);
}

TEST_F(AppStateAppsTest, AnUnlistedRequestIsLookedUpAndARejectedOneIsOnlyLogged) {
    auto state = loadedState({app("Editor", "/Applications/Editor.app")});
    const InstalledApp outside = app("Outside", "/opt/Outside.app");
    kit.installedApps.setLookup("/opt/Outside.app", outside);

    // A path under /System is rejected before any lookup, so there is no selection and no search;
    // only a warning is logged.
    state->presentExternalUninstall("/System/Applications/Mail.app");
    kit.settle();
    EXPECT_FALSE(state->selectedApp().has_value());
    EXPECT_EQ(kit.relatedFiles.searches.count(), 0u);
    const auto lines = kit.system.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message,
              "Finder uninstall request rejected (non-app or protected): "
              "/System/Applications/Mail.app");
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    EXPECT_EQ(lines[0].source, "presentExternalUninstall(appPath:)");

    // This path is not in the list, so it goes to the lookup seeded above, and settle delivers the
    // looked-up record.
    state->presentExternalUninstall("/opt/Outside.app");
    kit.settle();
    EXPECT_EQ(state->selectedApp(), outside);
    EXPECT_EQ(state->pendingExternalApp(), outside);
    EXPECT_EQ(kit.relatedFiles.searches.count(), 1u);
    // Selected and searched, but not added to the list.
    EXPECT_EQ(state->installedApps().size(), 1u);
}

TEST_F(AppStateAppsTest, NotificationsTakeTheirOwnPathOrElseThePendingOneAndAlwaysClearIt) {
    const InstalledApp first = app("First", "/Applications/First.app");
    const InstalledApp second = app("Second", "/Applications/Second.app");
    auto state = loadedState({first, second});

    // A path of its own wins over a different pending one, which is dropped unpresented.
    kit.uninstallRequests.pendingPath() = "/Applications/First.app";
    // Posting consumes the pending path at once, even though the presentation itself is deferred
    // to a later turn.
    kit.uninstallRequests.post(std::string("/Applications/Second.app"));
    EXPECT_FALSE(kit.uninstallRequests.pendingPath().has_value());
    EXPECT_FALSE(state->selectedApp().has_value());  // presented in a later turn
    kit.settle();
    EXPECT_EQ(state->selectedApp(), second);
    EXPECT_EQ(kit.relatedFiles.searches.count(), 1u);

    // Without a path text, the pending path is presented.
    kit.uninstallRequests.pendingPath() = "/Applications/First.app";
    // A notification without a path falls back to the pending path and clears it.
    kit.uninstallRequests.post(std::nullopt);
    kit.settle();
    EXPECT_EQ(state->selectedApp(), first);
    EXPECT_FALSE(kit.uninstallRequests.pendingPath().has_value());

    // Neither: nothing happens.
    kit.uninstallRequests.post(std::nullopt);
    kit.settle();
    // The count stays at two, one search for each request presented so far.
    EXPECT_EQ(kit.relatedFiles.searches.count(), 2u);

    // A container that is gone hears nothing.
    state.reset();
    kit.uninstallRequests.post(std::string("/Applications/First.app"));
    kit.settle();
    // Still two searches, so the post made after destruction reached no state.
    EXPECT_EQ(kit.relatedFiles.searches.count(), 2u);
}

TEST_F(AppStateAppsTest, ARequestMadeBeforeTheContainerIsPresentedByItsCreation) {
    const InstalledApp early = app("Early", "/opt/Early.app");
    kit.installedApps.setLookup("/opt/Early.app", early);
    kit.uninstallRequests.pendingPath() = "/opt/Early.app";
    // With services not started, the pending path is still consumed during construction; it is
    // presented after settle through the lookup seeded above.
    auto state = kit.makeState(false);
    EXPECT_FALSE(kit.uninstallRequests.pendingPath().has_value());
    kit.settle();
    EXPECT_EQ(state->selectedApp(), early);
    EXPECT_EQ(state->pendingExternalApp(), early);
}

TEST_F(AppStateAppsTest, TwoQuickRequestsEndWithTheSecondAndDropTheFirstSearch) {
    const InstalledApp first = app("First", "/Applications/First.app");
    const InstalledApp second = app("Second", "/Applications/Second.app");
    auto state = loadedState({first, second});
    state->presentExternalUninstall(first.path);
    state->presentExternalUninstall(second.path);
    // Both requests started searches at once. The first search finishes after the second, out of
    // order, and its result must be ignored.
    kit.relatedFiles.searches.finish(1, {"/b/second"});
    kit.relatedFiles.searches.finish(0, {"/a/first"});
    EXPECT_EQ(state->selectedApp(), second);
    // Only the second search's files are kept, because the later request superseded the first.
    EXPECT_EQ(state->discoveredFiles(), std::vector<std::string>{"/b/second"});
}

}  // namespace
}  // namespace sorvane

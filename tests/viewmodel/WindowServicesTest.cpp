/*
 * Tests the per-window service hub. It covers a state container built on first use that picks up
 * uninstall requests queued before it exists, and factories that give a fresh engine per call
 * beside shared ones. It also covers a keyring identity read that runs once on the background pool
 * and is delivered on the main queue, and work that outlives the screen that started it. The kit's
 * fakes run nothing until driven: background.runAll() runs pool jobs and settle() delivers queued
 * main-thread work, so the order of those calls decides what each assertion sees.
 */
#include "viewmodel/WindowServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>

#include "state/EngineJob.h"
#include "support/HangLimit.h"
#include "support/QtApplication.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

TEST(WindowServicesTest, TheStateContainerIsMadeOnFirstUseAndHearsTheWindowsUninstallRequests) {
    test::WindowTestKit kit;
    WindowServices& services = kit.services();
    EXPECT_FALSE(services.hasAppState());
    // Building the services applies the appearance once, in the system mode, before anything else
    // is asked for.
    EXPECT_EQ(kit.appliedAppearances, std::vector<AppearanceMode>{AppearanceMode::system});

    // A request that came first waits for the container.
    InstalledApp app;
    app.appName = "Editor";
    app.path = "/opt/Editor.app";
    kit.state.installedApps.setLookup(app.path, app);
    // The path is set before appState() is first called, so the container must find it at creation
    // rather than through a later change.
    services.uninstallRequests().pendingPath() = app.path;
    AppState& state = services.appState();
    // A second call returns the same container, so only the first call builds it.
    EXPECT_EQ(&services.appState(), &state);
    // The selection appears only after settle(), so the pending request is handled through queued
    // main-thread work, which also clears the pending path.
    kit.settle();
    EXPECT_EQ(state.selectedApp(), app);
    EXPECT_FALSE(services.uninstallRequests().pendingPath().has_value());
}

TEST(WindowServicesTest, PerVisitEnginesAreNewEachTimeAndTheWindowsOwnAreNot) {
    test::WindowTestKit kit;
    WindowServices& services = kit.services();
    // Pointer inequality between two calls shows that each call builds a new engine.
    EXPECT_NE(services.makePerformanceInspector(), services.makePerformanceInspector());
    EXPECT_NE(services.makeApplicationUpdater(), services.makeApplicationUpdater());
    // The photo finder is expected to carry limits of 500 photos and 10000 entries.
    EXPECT_EQ((services.makeSimilarPhotoFinder()->limits()),
              (SimilarPhotoScanLimits{.maxPhotos = 500, .maxEntries = 10000}));
    // The monitor is one object for the window's life, returned by reference on every call.
    EXPECT_EQ(&services.systemMonitor(), &services.systemMonitor());
}

TEST(WindowServicesTest, TheSignInIdentityIsReadOffTheMainThreadOnceAndThenServedAtOnce) {
    test::WindowTestKit kit;
    kit.secrets.items[{AppleSignIn::kService, "userID"}] = "001.a";
    kit.secrets.items[{AppleSignIn::kService, "name"}] = "Ada Lovelace";
    WindowServices& services = kit.services();
    std::vector<AppleSignIn*> heard;
    const auto hear = [&heard](AppleSignIn& signIn) { heard.push_back(&signIn); };
    // Neither of the two requests runs its callback synchronously, and signInIfRead() stays null
    // until the read is done.
    services.requestSignIn(hear);
    services.requestSignIn(hear);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(services.signInIfRead(), nullptr);
    // The journal holds one set of three reads, so the two requests started a single read.
    kit.state.background.runAll();  // the keyring is read on the pool, once
    EXPECT_EQ(kit.secrets.journal,
              (std::vector<std::string>{"read userID", "read name", "read email"}));
    // Reading on the pool is not enough: callbacks wait for settle() to run on the main queue, and
    // both then get the same object.
    EXPECT_TRUE(heard.empty());
    kit.settle();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_EQ(heard[0]->displayName(), "Ada Lovelace");
    // Once the identity has been read, a new request is answered synchronously, without settle().
    services.requestSignIn(hear);
    EXPECT_EQ(heard.size(), 3u);

    // Signing out forgets the identity at once; the keyring hears of it on the pool.
    heard[0]->signOut();
    // signOut() clears the in-memory identity at once, while the stored items stay until the pool
    // work runs during settle().
    EXPECT_EQ(heard[0]->userID(), std::nullopt);
    EXPECT_TRUE(kit.secrets.items.count({AppleSignIn::kService, "userID"}));
    kit.settle();
    EXPECT_FALSE(kit.secrets.items.count({AppleSignIn::kService, "userID"}));
    EXPECT_FALSE(kit.secrets.items.count({AppleSignIn::kService, "name"}));
}

// The window's start holds the keyring read back until its first frame; requests wait.
TEST(WindowServicesTest, AHeldIdentityReadStartsOnceWhenReleased) {
    test::WindowTestKit kit;
    kit.secrets.items[{AppleSignIn::kService, "name"}] = "Ada Lovelace";
    WindowServices& services = kit.services();
    // The hold comes before any request, so requests queue and no read begins, even across
    // settle().
    services.holdSignInRead();
    std::vector<std::optional<std::string>> heard;
    services.requestSignIn(
        [&heard](AppleSignIn& signIn) { heard.push_back(signIn.displayName()); });
    kit.settle();
    EXPECT_TRUE(kit.secrets.journal.empty());
    EXPECT_TRUE(heard.empty());

    services.releaseSignInRead();
    // Releasing twice still yields one read of three keys and one callback.
    services.releaseSignInRead();
    kit.settle();
    EXPECT_EQ(kit.secrets.journal,
              (std::vector<std::string>{"read userID", "read name", "read email"}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "Ada Lovelace");

    // Released with nobody waiting, nothing is read.
    test::WindowTestKit idle;
    // With nobody waiting, a hold followed by a release starts no read.
    idle.services().holdSignInRead();
    idle.services().releaseSignInRead();
    idle.settle();
    EXPECT_TRUE(idle.secrets.journal.empty());
}

TEST(WindowServicesTest, AnIdentityReadThatEndsAfterTheWindowIsDropped) {
    test::StateTestKit state;
    test::FakeDesktop desktop;
    test::MemorySecretStore secrets;
    NoCredentialAuthority credentials;
    // The services are built from Parts by hand so the test can destroy them while the fakes they
    // use are still alive.
    auto services = std::make_unique<WindowServices>(WindowServices::Parts{
        .state = state.services(),
        .secrets = secrets,
        .credentials = credentials,
        .applyAppearance = [](AppearanceMode) {},
        .desktop = desktop.services(),
    });
    bool heard = false;
    services->requestSignIn([&heard](AppleSignIn&) { heard = true; });
    // The keyring read completes on the pool, but its main-queue delivery is still pending when
    // the services are reset.
    state.background.runAll();
    services.reset();
    state.settle();
    // A delivery that arrives after the services are gone must not reach the callback.
    EXPECT_FALSE(heard);
}

TEST(WindowServicesTest, OutlivingWorkFinishesAfterItsScreenIsGoneAndIsThenReleased) {
    test::WindowTestKit kit;
    WindowServices& services = kit.services();
    // A screen starts a deletion, hands it over and goes.
    auto screen = std::make_unique<QObject>();
    // The inspector is moved into the job's work lambda, so weakInspector expires only when that
    // lambda is destroyed.
    auto inspector = services.makePerformanceInspector();
    std::weak_ptr<PerformanceInspector> weakInspector = inspector;
    bool screenHeard = false;
    bool ran = false;
    // keep() hands the job to the window-wide holder so it survives the screen; count() still
    // reports it right after the screen is gone.
    services.outlivingWork().keep(runEngineJob(
        services.pool(), services.mainQueue(), screen.get(),
        [inspector = std::move(inspector), &ran](std::stop_token) {
            ran = true;
            return 0;
        },
        [&](QObject&, int) { screenHeard = true; }));
    screen.reset();
    EXPECT_EQ(services.outlivingWork().count(), 1u);

    kit.settle();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(screenHeard);
    EXPECT_EQ(services.outlivingWork().count(), 0u);
    // After settle() the holder releases the finished job, and with it the captured inspector.
    EXPECT_TRUE(weakInspector.expired());
}

// The real composition over a test system: nothing runs before the state container is asked
// for, and the window can close while the container's first work is still on the pool.
TEST(LiveWindowServicesTest, StartsNothingUntilAskedAndClosesWhileItsWorkRuns) {
    test::coreApplication();
    test::TestSystem system;
    system.sandboxPaths();
    test::FakeDesktop desktop;
    std::vector<AppearanceMode> applied;
    // The first pass waits for the app list to finish loading; the second drops the services while
    // the container's first work may still be on the pool.
    for (bool waitForApps : {true, false}) {
        auto services =
            makeLiveWindowServices(system.context(), desktop.services(),
                                   [&](AppearanceMode mode) { applied.push_back(mode); });
        EXPECT_FALSE(services->hasAppState());
        AppState& state = services->appState();
        EXPECT_TRUE(state.isLoadingApps());
        if (waitForApps) {
            // The wait is bounded by the hang limit, so a stuck load fails the assertion instead
            // of hanging; each processEvents call blocks at most 50 ms.
            const QDeadlineTimer deadline(test::kHangLimitMs);
            while (state.isLoadingApps() && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            EXPECT_FALSE(state.isLoadingApps());
        }
    }
    // Each of the two builds applies the system appearance once.
    EXPECT_EQ(applied,
              (std::vector<AppearanceMode>{AppearanceMode::system, AppearanceMode::system}));
}

}  // namespace
}  // namespace sorvane

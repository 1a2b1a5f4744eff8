#include "viewmodel/WindowServices.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>

#include "state/EngineJob.h"
#include "support/QtApplication.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

TEST(WindowServicesTest, TheStateContainerIsMadeOnFirstUseAndHearsTheWindowsUninstallRequests) {
    test::WindowTestKit kit;
    WindowServices& services = kit.services();
    EXPECT_FALSE(services.hasAppState());
    EXPECT_EQ(kit.appliedAppearances, std::vector<AppearanceMode>{AppearanceMode::system});

    // A request that came first waits for the container.
    InstalledApp app;
    app.appName = "Editor";
    app.path = "/opt/Editor.app";
    kit.state.installedApps.setLookup(app.path, app);
    services.uninstallRequests().pendingPath() = app.path;
    AppState& state = services.appState();
    EXPECT_EQ(&services.appState(), &state);
    kit.settle();
    EXPECT_EQ(state.selectedApp(), app);
    EXPECT_FALSE(services.uninstallRequests().pendingPath().has_value());
}

TEST(WindowServicesTest, PerVisitEnginesAreNewEachTimeAndTheWindowsOwnAreNot) {
    test::WindowTestKit kit;
    WindowServices& services = kit.services();
    EXPECT_NE(services.makePerformanceInspector(), services.makePerformanceInspector());
    EXPECT_NE(services.makeApplicationUpdater(), services.makeApplicationUpdater());
    EXPECT_EQ((services.makeSimilarPhotoFinder()->limits()),
              (SimilarPhotoScanLimits{.maxPhotos = 500, .maxEntries = 10000}));
    EXPECT_EQ(&services.systemMonitor(), &services.systemMonitor());
    EXPECT_EQ(&services.signIn(), &services.signIn());
}

TEST(WindowServicesTest, OutlivingWorkFinishesAfterItsScreenIsGoneAndIsThenReleased) {
    test::WindowTestKit kit;
    WindowServices& services = kit.services();
    // A screen starts a deletion, hands it over and goes.
    auto screen = std::make_unique<QObject>();
    auto inspector = services.makePerformanceInspector();
    std::weak_ptr<PerformanceInspector> weakInspector = inspector;
    bool screenHeard = false;
    bool ran = false;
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
    for (bool waitForApps : {true, false}) {
        auto services =
            makeLiveWindowServices(system.context(), desktop.services(),
                                   [&](AppearanceMode mode) { applied.push_back(mode); });
        EXPECT_FALSE(services->hasAppState());
        AppState& state = services->appState();
        EXPECT_TRUE(state.isLoadingApps());
        if (waitForApps) {
            const QDeadlineTimer deadline(10'000);
            while (state.isLoadingApps() && !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            EXPECT_FALSE(state.isLoadingApps());
        }
    }
    EXPECT_EQ(applied,
              (std::vector<AppearanceMode>{AppearanceMode::system, AppearanceMode::system}));
}

}  // namespace
}  // namespace sorvane

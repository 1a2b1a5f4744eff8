// The application delegate on the window test kit: the uninstall hand-over before and after the
// state container exists, the tray monitor following its setting, and the last-window rule.

#include "ui/shell/ApplicationDelegate.h"

#include <QSystemTrayIcon>
#include <filesystem>

#include "support/TempDir.h"
#include "support/WindowTestKit.h"
#include "ui/monitor/MonitorPopover.h"
#include "ui/monitor/TrayMonitor.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

InstalledApp app(const std::string& path) {
    InstalledApp found;
    found.appName = "Tally";
    found.bundleIdentifier = "com.example.tally";
    found.path = path;
    return found;
}

class ApplicationDelegateTest : public test::WidgetTest {
protected:
    ApplicationDelegateTest() {
        sorvane::test::makeDirs(path);
        sorvane::test::makeDirs(folder);
        std::filesystem::create_directory_symlink("/", link);
    }
    void setMonitorSetting(bool on) {
        kit.state.system.defaults.set(settings::menuBarMonitor.key, PlistValue(on));
    }
    std::unique_ptr<ApplicationDelegate> makeDelegate(bool trayAvailable = true) {
        tray = trayAvailable;
        return std::make_unique<ApplicationDelegate>(
            kit.services(), nullptr,
            ApplicationDelegate::Hooks{.openMainWindow = [this] { ++windowOpened; },
                                       .quit = [this] { ++quits; },
                                       .trayAvailable = [this] { return tray; }});
    }
    const std::optional<InstalledApp>& selected() {
        return kit.services().appState().selectedApp();
    }

    sorvane::test::WindowTestKit kit;
    int windowOpened = 0;
    int quits = 0;
    bool tray = true;
    const std::string apps = kit.state.system.root() + "/Apps";
    const std::string path = apps + "/My Tally.app";
    const std::string folder = apps + "/Folder.app";
    const std::string link = apps + "/Root.app";
};

TEST_F(ApplicationDelegateTest, AHandOverBeforeTheStateContainerIsKeptAndDeliveredWhenItIsMade) {
    kit.state.installedApps.setLookup(path, app(path));
    auto delegate = makeDelegate();
    delegate->uninstallApp(path);
    EXPECT_EQ(windowOpened, 1);
    EXPECT_FALSE(kit.services().hasAppState());
    EXPECT_EQ(kit.services().uninstallRequests().pendingPath(), path);

    kit.services().appState();
    kit.settle();
    ASSERT_TRUE(selected());
    EXPECT_EQ(selected()->path, path);
    EXPECT_EQ(kit.services().appState().pendingExternalApp()->path, path);
    EXPECT_FALSE(kit.services().uninstallRequests().pendingPath());
}

TEST_F(ApplicationDelegateTest, AHandOverWhileTheContainerRunsIsPresentedAndCheckedByItsRules) {
    kit.state.installedApps.setLookup(path, app(path));
    AppState& state = kit.services().appState();
    kit.settle();
    auto delegate = makeDelegate();

    // Not an application's bundle (the container's lookup finds none): the warning, no selection.
    delegate->uninstallApp(folder);
    kit.settle();
    EXPECT_FALSE(state.selectedApp());
    EXPECT_TRUE(kit.state.system.log.contains(
        "Finder uninstall request rejected (non-app or protected): " + folder, LogLevel::warning));

    // Refused before it reaches the container: only the refusal is logged.
    delegate->uninstallApp("/Apps/Tal\nly.app");
    delegate->uninstallApp("relative/Tally.app");
    delegate->uninstallApp(link);
    delegate->uninstallApp(apps + "/Missing.app");
    kit.settle();
    EXPECT_FALSE(state.selectedApp());
    int refusals = 0;
    for (const std::string& message : kit.state.system.log.messages())
        refusals += message == "Select an application (.app) to uninstall.";
    EXPECT_EQ(refusals, 4);
    EXPECT_EQ(kit.state.system.log.messages().size(), 5u);

    delegate->uninstallApp(path);
    kit.settle();
    ASSERT_TRUE(state.selectedApp());
    EXPECT_EQ(state.selectedApp()->path, path);
    EXPECT_EQ(windowOpened, 2);

    // A plain second start only brings the window forward.
    delegate->uninstallApp("");
    EXPECT_EQ(windowOpened, 3);
}

TEST_F(ApplicationDelegateTest, TheTrayFollowsTheSettingAndTheLastWindowRuleReadsItWhenAsked) {
    auto delegate = makeDelegate();
    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(delegate->trayMonitor(), nullptr);
    EXPECT_TRUE(delegate->shouldTerminateAfterLastWindowClosed());

    setMonitorSetting(true);
    EXPECT_FALSE(delegate->shouldTerminateAfterLastWindowClosed());
    // Changed but not yet announced: the tray waits for the announcement.
    EXPECT_EQ(delegate->trayMonitor(), nullptr);
    delegate->syncMenuBarMonitor();
    TrayMonitor* tray = delegate->trayMonitor();
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->icon()->isVisible());
    delegate->syncMenuBarMonitor();
    EXPECT_EQ(delegate->trayMonitor(), tray);

    // Quit from the popover goes through the application's quit.
    emit tray->popover()->quitRequested();
    emit tray->popover()->openRequested();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(windowOpened, 1);

    setMonitorSetting(false);
    delegate->syncMenuBarMonitor();
    EXPECT_EQ(delegate->trayMonitor(), nullptr);
    EXPECT_TRUE(delegate->shouldTerminateAfterLastWindowClosed());
}

TEST_F(ApplicationDelegateTest, ATrayThatComesLaterGetsTheIconAndOneThatComesBackKeepsIt) {
    setMonitorSetting(true);
    auto delegate = makeDelegate(false);
    delegate->applicationDidFinishLaunching();
    // A tray that appears before the first frame waits for the launch steps.
    tray = true;
    delegate->trayAppeared();
    EXPECT_EQ(delegate->trayMonitor(), nullptr);
    tray = false;
    delegate->applicationDidShowFirstFrame();
    delegate->syncMenuBarMonitor();
    EXPECT_EQ(delegate->trayMonitor(), nullptr);
    int lines = 0;
    for (const std::string& message : kit.state.system.log.messages())
        lines += message.find("no system tray") != std::string::npos;
    EXPECT_EQ(lines, 1);

    tray = true;
    delegate->trayAppeared();
    TrayMonitor* monitor = delegate->trayMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->icon()->isVisible());
    // The panel restarted: the same monitor, its icon shown again.
    delegate->trayAppeared();
    EXPECT_EQ(delegate->trayMonitor(), monitor);
    EXPECT_TRUE(monitor->icon()->isVisible());

    // With the setting off, a tray that appears gets nothing.
    setMonitorSetting(false);
    delegate->syncMenuBarMonitor();
    delegate->trayAppeared();
    EXPECT_EQ(delegate->trayMonitor(), nullptr);
}

}  // namespace
}  // namespace sorvane::ui

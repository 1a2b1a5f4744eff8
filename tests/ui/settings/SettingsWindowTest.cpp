#include "ui/settings/SettingsWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "sorvane/Version.h"
#include "support/FakeSettingsServices.h"
#include "support/WindowTestKit.h"
#include "ui/settings/SettingsForm.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class SettingsWindowTest : public test::WidgetTest {
protected:
    void SetUp() override {
        test::WidgetTest::SetUp();
        ReduceMotion::setOverride(true);
        window = std::make_unique<SettingsWindow>(
            kit.services(), loginItem, relauncher,
            SettingsHooks{.menuBarMonitorChanged = [this] { ++monitorAnnouncements; }});
        window->show();
    }
    template <class T = QWidget>
    T* part(const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    MemoryDefaults& defaults() { return kit.state.system.defaults; }

    sorvane::test::WindowTestKit kit;
    sorvane::test::FakeLoginItem loginItem;
    sorvane::test::FakeRelauncher relauncher;
    int monitorAnnouncements = 0;
    std::unique_ptr<SettingsWindow> window;
};

TEST_F(SettingsWindowTest, TheGeneralTabShowsTheDefaultsAndEachControlWritesItsKey) {
    EXPECT_EQ(window->size(), QSize(480, 58 + 430));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("General"));
    auto* login = part<ToggleSwitch>("settings.general.launchAtLogin");
    EXPECT_EQ(login->text(), QStringLiteral("Launch Velvoro at login"));
    EXPECT_FALSE(login->isChecked());
    EXPECT_TRUE(part<QRadioButton>("settings.general.sensitivity.Enhanced")->isChecked());
    EXPECT_EQ(part<QComboBox>("settings.general.language")->currentText(),
              QStringLiteral("System Default"));
    EXPECT_EQ(part<QComboBox>("settings.general.language")->count(), 12);
    EXPECT_FALSE(part<ToggleSwitch>("settings.general.menuBarMonitor")->isChecked());
    EXPECT_TRUE(part<ToggleSwitch>("settings.general.soundEffects")->isChecked());
    EXPECT_TRUE(part<ToggleSwitch>("settings.general.confirmBeforeDelete")->isChecked());
    EXPECT_FALSE(part<RevealPanel>("settings.general.relaunchPrompt")->isRevealed());
    EXPECT_EQ(defaults().writeCount(), 0u);

    // A login item that cannot be written: the switch goes back.
    loginItem.failure = "Cannot create folder: /x: Permission denied";
    click(login);
    EXPECT_EQ(loginItem.requests, std::vector<bool>{true});
    EXPECT_FALSE(login->isChecked());
    loginItem.failure.reset();
    click(login);
    EXPECT_TRUE(login->isChecked());
    EXPECT_EQ(defaults().boolean("settings.general.launchAtLogin").value, true);

    click(part<QRadioButton>("settings.general.sensitivity.Strict"));
    EXPECT_EQ(defaults().string("settings.general.searchSensitivity").value, "Strict");
    click(part<ToggleSwitch>("settings.general.menuBarMonitor"));
    EXPECT_EQ(monitorAnnouncements, 1);
    click(part<ToggleSwitch>("settings.general.soundEffects"));
    EXPECT_EQ(defaults().boolean("Sorvane.SoundEffects").value, false);

    // Choosing a language brings up the prompt; its button relaunches.
    auto* language = part<QComboBox>("settings.general.language");
    language->activated(2);
    EXPECT_EQ(defaults().string("settings.general.appLanguage").value, "fr");
    EXPECT_TRUE(part<RevealPanel>("settings.general.relaunchPrompt")->isRevealed());
    EXPECT_EQ(part<QLabel>("settings.general.relaunchCaption")->text(),
              QStringLiteral("Restart Velvoro to apply the selected language."));
    click(part<QPushButton>("settings.general.relaunch"));
    EXPECT_EQ(relauncher.starts, 1);
}

TEST_F(SettingsWindowTest, TheCleaningTabsControlsFollowTheirLimitsAndTheScan) {
    AppState& state = kit.services().appState();
    for (const char* path : {"/a", "/b"}) {
        state.excludeItem(CleanableItem::make(path, path, 1, CleaningCategory::userCache, true));
    }
    click(part<QToolButton>("settings.tab.cleaning"));
    EXPECT_EQ(window->currentTab(), SettingsWindow::Tab::cleaning);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Cleaning"));

    auto* up = part<QToolButton>("settings.cleaning.threshold.up");
    for (int i = 0; i < 100 && up->isEnabled(); ++i) click(up);
    EXPECT_EQ(part<QLabel>("settings.cleaning.threshold")->text(),
              QStringLiteral("Minimum size: 1000 MB"));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(part<QToolButton>("settings.cleaning.threshold.down")->isEnabled());

    // The folders to skip: the caption until one is listed, then a row with "~".
    EXPECT_TRUE(part<QLabel>("settings.cleaning.excludedFoldersCaption")->isVisible());
    click(part<QPushButton>("settings.cleaning.addFolder"));
    kit.desktop.folderChooser.answer({kit.state.system.home() + "/Music"});
    EXPECT_FALSE(part<QLabel>("settings.cleaning.excludedFoldersCaption")->isVisible());
    const QList<QWidget*> folderRows =
        window->findChildren<QWidget*>(QStringLiteral("settings.cleaning.excludedFolder"));
    ASSERT_EQ(folderRows.size(), 1);
    EXPECT_EQ(folderRows[0]->findChild<MiddleElidedLabel*>()->text(), QStringLiteral("~/Music"));

    // "Remove" is greyed while a scan runs.
    const auto removeButtons = [this] {
        return window->findChildren<QPushButton*>(
            QStringLiteral("settings.cleaning.exclusion.remove"));
    };
    ASSERT_EQ(removeButtons().size(), 2);
    state.setScanState(ScanStateScanning{0.1, "User Cache"});
    for (QPushButton* remove : removeButtons()) EXPECT_FALSE(remove->isEnabled());
    state.setScanState(ScanStateCompleted{});
    click(removeButtons()[0]);
    EXPECT_EQ(defaults().stringList("settings.cleaning.excludedPaths").value,
              std::vector<std::string>{"/b"});
    ASSERT_EQ(removeButtons().size(), 1);
    EXPECT_TRUE(removeButtons()[0]->isEnabled());

    EXPECT_FALSE(part<QPushButton>("settings.cleaning.forgetIgnored")->isEnabled());
    EXPECT_EQ(part<QLabel>("settings.cleaning.ignoredOrphans")->text(),
              QStringLiteral("Ignored orphans: 0"));
}

TEST_F(SettingsWindowTest, TheScheduleTabShowsItsControlsOnlyWhileSchedulingIsOn) {
    click(part<QToolButton>("settings.tab.schedule"));
    auto* details = part<RevealPanel>("settings.schedule.details");
    EXPECT_FALSE(details->isRevealed());
    EXPECT_EQ(details->height(), 0);
    click(part<ToggleSwitch>("settings.schedule.enabled"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(details->isRevealed());
    EXPECT_GT(details->height(), 0);
    EXPECT_TRUE(kit.services().appState().scheduler().config().isEnabled);
    EXPECT_EQ(part<QLabel>("settings.schedule.lastRun")->text(), QStringLiteral("Never"));
    part<QComboBox>("settings.schedule.interval")->activated(6);
    EXPECT_EQ(kit.services().appState().scheduler().config().interval, ScheduleInterval::biweekly);

    click(part<QToolButton>("settings.tab.about"));
    EXPECT_EQ(part<QLabel>("settings.about.version")->text(),
              QStringLiteral("Version ") + QString::fromLatin1(kVersion));
}

TEST(ShowSettingsWindowTest, OneWindowPerParentAndAClosedOneIsBuiltAfresh) {
    sorvane::test::WindowTestKit kit;
    QWidget mainWindow;
    SettingsWindow* first = showSettingsWindow(kit.services(), &mainWindow, {});
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());
    first->showTab(SettingsWindow::Tab::about);
    EXPECT_EQ(showSettingsWindow(kit.services(), &mainWindow, {}), first);

    const QPointer<SettingsWindow> closed = first;
    first->close();
    SettingsWindow* second = showSettingsWindow(kit.services(), &mainWindow, {});
    EXPECT_NE(second, first);
    EXPECT_EQ(second->currentTab(), SettingsWindow::Tab::general);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(mainWindow.findChildren<SettingsWindow*>().size(), 1);
}

}  // namespace
}  // namespace sorvane::ui

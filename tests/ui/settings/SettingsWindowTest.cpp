/*
 * Widget tests for the settings window and for showSettingsWindow. The fixture turns reduced
 * motion on and builds the window from view models over the kit's services, a fake login item, a
 * fake relauncher and a hook that counts menu-bar monitor announcements, then shows it. Tests
 * click and key through each tab and check the defaults key each control writes. Others grab
 * images of the window to read the drawn switch knobs, the contrast of the stepper chevrons and
 * the tab fills, or drive the accessibility interfaces. The plain tests check that
 * showSettingsWindow keeps one window per owner, builds a closed one afresh and emits
 * lastWindowClosed once, whichever window closes last.
 */
#include "ui/settings/SettingsWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "sorvane/Version.h"
#include "support/FakeSettingsServices.h"
#include "support/WindowTestKit.h"
#include "ui/design/Palette.h"
#include "ui/design/PopUpPicker.h"
#include "ui/design/Theme.h"
#include "ui/settings/SettingsForm.h"
#include "ui/settings/SettingsStyle.h"
#include "ui/support/Contrast.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class SettingsWindowTest : public test::WidgetTest {
protected:
    void SetUp() override {
        test::WidgetTest::SetUp();
        // Reduced motion is on for every test; the switch-drawing test turns it off to follow the
        // animation.
        ReduceMotion::setOverride(true);
        window = std::make_unique<SettingsWindow>(makeSettingsViewModels(
            kit.services(), loginItem, relauncher,
            SettingsHooks{.menuBarMonitorChanged = [this] { ++monitorAnnouncements; }}));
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
    // Opening the window writes nothing to the defaults.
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
    // The menu-bar monitor switch is checked through the hook's count alone.
    EXPECT_EQ(monitorAnnouncements, 1);
    click(part<ToggleSwitch>("settings.general.soundEffects"));
    EXPECT_EQ(defaults().boolean("Sorvane.SoundEffects").value, false);

    // Choosing a language brings up the prompt; its button relaunches.
    // The picker is the design's, and the keyboard chooses as before: the arrows step through
    // the entries, Space opens the list.
    auto* language = part<QComboBox>("settings.general.language");
    EXPECT_NE(qobject_cast<PopUpPicker*>(language), nullptr);
    // The window is made active and the picker focused so that key events reach it as a person's
    // keys would.
    QApplication::setActiveWindow(window.get());
    language->setFocus();
    QTest::keyClick(language, Qt::Key_Space);
    EXPECT_TRUE(language->view()->isVisible());
    language->hidePopup();
    // Two Down presses from "System Default" reach the entry stored as "fr".
    QTest::keyClick(language, Qt::Key_Down);
    QTest::keyClick(language, Qt::Key_Down);
    EXPECT_EQ(defaults().string("settings.general.appLanguage").value, "fr");
    EXPECT_TRUE(part<RevealPanel>("settings.general.relaunchPrompt")->isRevealed());
    EXPECT_EQ(part<QLabel>("settings.general.relaunchCaption")->text(),
              QStringLiteral("Restart Velvoro to apply the selected language."));
    click(part<QPushButton>("settings.general.relaunch"));
    // The relaunch button starts the relauncher fake once.
    EXPECT_EQ(relauncher.starts, 1);
}

TEST_F(SettingsWindowTest, TheCleaningTabsControlsFollowTheirLimitsAndTheScan) {
    AppState& state = kit.services().appState();
    // Two exclusions are placed in the app state before the tab opens; they become the two remove
    // buttons below.
    for (const char* path : {"/a", "/b"}) {
        state.excludeItem(CleanableItem::make(path, path, 1, CleaningCategory::userCache, true));
    }
    click(part<QToolButton>("settings.tab.cleaning"));
    EXPECT_EQ(window->currentTab(), SettingsWindow::Tab::cleaning);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Cleaning"));

    auto* up = part<QAbstractButton>("settings.cleaning.threshold.up");
    // The threshold starts at 100 and steps by 10, so 90 clicks reach the limit of 1000. The loop
    // stops there, or after 100 clicks.
    for (int i = 0; i < 100 && up->isEnabled(); ++i) click(up);
    EXPECT_EQ(part<QLabel>("settings.cleaning.threshold")->text(),
              QStringLiteral("Minimum size: 1000 MB"));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(part<QAbstractButton>("settings.cleaning.threshold.down")->isEnabled());

    // The folders to skip: the caption until one is listed, then a row with "~".
    EXPECT_TRUE(part<QLabel>("settings.cleaning.excludedFoldersCaption")->isVisible());
    click(part<QPushButton>("settings.cleaning.addFolder"));
    // The folder chooser fake answers with a folder under home, which is listed with the home part
    // shown as "~".
    kit.desktop.folderChooser.answer({kit.state.system.home() + "/Music"});
    EXPECT_FALSE(part<QLabel>("settings.cleaning.excludedFoldersCaption")->isVisible());
    const QList<QWidget*> folderRows =
        window->findChildren<QWidget*>(QStringLiteral("settings.cleaning.excludedFolder"));
    ASSERT_EQ(folderRows.size(), 1);
    EXPECT_EQ(folderRows[0]->findChild<ToneLabel*>()->text(), QStringLiteral("~/Music"));

    // "Remove" is greyed while a scan runs.
    const auto removeButtons = [this] {
        return window->findChildren<QPushButton*>(
            QStringLiteral("settings.cleaning.exclusion.remove"));
    };
    ASSERT_EQ(removeButtons().size(), 2);
    // While the scan state is scanning, every remove button is disabled; the completed state
    // enables them again.
    state.setScanState(ScanStateScanning{0.1, "User Cache"});
    for (QPushButton* remove : removeButtons()) EXPECT_FALSE(remove->isEnabled());
    state.setScanState(ScanStateCompleted{});
    // Removing the first exclusion leaves only "/b" in the stored list and one remove button.
    click(removeButtons()[0]);
    EXPECT_EQ(defaults().stringList("settings.cleaning.excludedPaths").value,
              std::vector<std::string>{"/b"});
    ASSERT_EQ(removeButtons().size(), 1);
    EXPECT_TRUE(removeButtons()[0]->isEnabled());

    // With no ignored orphans, the forget button is disabled.
    EXPECT_FALSE(part<QPushButton>("settings.cleaning.forgetIgnored")->isEnabled());
    EXPECT_EQ(part<QLabel>("settings.cleaning.ignoredOrphans")->text(),
              QStringLiteral("Ignored orphans: 0"));
}

TEST_F(SettingsWindowTest, TheScheduleTabShowsItsControlsOnlyWhileSchedulingIsOn) {
    click(part<QToolButton>("settings.tab.schedule"));
    auto* details = part<RevealPanel>("settings.schedule.details");
    EXPECT_FALSE(details->isRevealed());
    // A hidden panel takes no height. After the switch is clicked and events are processed, it is
    // revealed and has height.
    EXPECT_EQ(details->height(), 0);
    click(part<ToggleSwitch>("settings.schedule.enabled"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(details->isRevealed());
    EXPECT_GT(details->height(), 0);
    EXPECT_TRUE(kit.services().appState().scheduler().config().isEnabled);
    EXPECT_EQ(part<QLabel>("settings.schedule.lastRun")->text(), QStringLiteral("Never"));
    // The interval at index 6 is expected to store biweekly in the scheduler's config.
    part<QComboBox>("settings.schedule.interval")->activated(6);
    EXPECT_EQ(kit.services().appState().scheduler().config().interval, ScheduleInterval::biweekly);

    click(part<QToolButton>("settings.tab.about"));
    EXPECT_EQ(part<QLabel>("settings.about.version")->text(),
              QStringLiteral("Version ") + QString::fromLatin1(kVersion));
}

// Where the switch's knob is drawn: at the leading (off) or the trailing (on) end of its track,
// read from a picture of the switch.
enum class Knob { leading, trailing, unclear };
// Samples one pixel row at mid-height, at the knob's centre for each end of the track, measured
// from the picture's right edge. The knob's size is the track height less twice the inset. A
// near-white sample marks where the knob is; both or neither gives unclear.
Knob drawnKnob(ToggleSwitch* toggle) {
    const QImage picture = toggle->grab().toImage();
    const int track = kSettings.switchTrack.width();
    const int knob =
        kSettings.switchTrack.height() - 2 * static_cast<int>(kSettings.switchKnobInset);
    const int inset = static_cast<int>(kSettings.switchKnobInset);
    const auto white = [&](int x) {
        const QColor c = picture.pixelColor(x, picture.height() / 2);
        // A pixel counts as white only when each of its channels is above 245.
        return c.red() > 245 && c.green() > 245 && c.blue() > 245;
    };
    const bool atLeading = white(picture.width() - track + inset + knob / 2);
    const bool atTrailing = white(picture.width() - inset - knob / 2);
    if (atLeading == atTrailing) return Knob::unclear;
    return atLeading ? Knob::leading : Knob::trailing;
}

TEST_F(SettingsWindowTest, AClickedSwitchIsDrawnInItsNewState) {
    // As a person sees it: the knob slides to the other end after a click of the mouse or the
    // keyboard, not only after a value set from outside.
    ReduceMotion::setOverride(false);
    for (const char* name : {"settings.general.soundEffects", "settings.general.menuBarMonitor"}) {
        auto* toggle = part<ToggleSwitch>(QString::fromLatin1(name));
        const Knob before = drawnKnob(toggle);
        ASSERT_NE(before, Knob::unclear) << name;
        const Knob flipped = before == Knob::leading ? Knob::trailing : Knob::leading;
        QTest::mouseClick(toggle, Qt::LeftButton);
        clock().advance(2);
        EXPECT_EQ(drawnKnob(toggle), flipped) << name;
        toggle->setFocus();
        // Space on the focused switch flips it back, so the knob returns to where it started.
        QTest::keyClick(toggle, Qt::Key_Space);
        clock().advance(2);
        EXPECT_EQ(drawnKnob(toggle), before) << name;
    }
}

// What assistive technology offers for `widget`.
QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(SettingsWindowTest, AssistiveTechnologyAndTheKeyboardReachEveryKindOfControl) {
    QAccessibleInterface* windowElement = accessible(window.get());
    EXPECT_EQ(windowElement->role(), QAccessible::Window);
    EXPECT_EQ(windowElement->text(QAccessible::Name), QStringLiteral("General"));

    // The tabs are page tabs whose action shows the page.
    QAccessibleInterface* cleaning = accessible(part<QToolButton>("settings.tab.cleaning"));
    EXPECT_EQ(cleaning->role(), QAccessible::PageTab);
    EXPECT_EQ(cleaning->text(QAccessible::Name), QStringLiteral("Cleaning"));
    EXPECT_FALSE(cleaning->state().selected);
    // The tab's press action shows its page and marks the tab selected.
    cleaning->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->currentTab(), SettingsWindow::Tab::cleaning);
    EXPECT_TRUE(cleaning->state().selected);
    // The keyboard: Tab stops at one tab of the bar, the arrow keys move between the tabs and
    // show their pages, Space shows the focused one's page.
    QApplication::setActiveWindow(window.get());
    auto* cleaningTab = part<QToolButton>("settings.tab.cleaning");
    cleaningTab->setFocus();
    // The tab takes focus from the Tab key; Right from Cleaning then shows Schedule.
    EXPECT_TRUE(cleaningTab->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(cleaningTab, Qt::Key_Right);
    EXPECT_EQ(window->currentTab(), SettingsWindow::Tab::schedule);
    auto* aboutTab = part<QToolButton>("settings.tab.about");
    aboutTab->setFocus();
    QTest::keyClick(aboutTab, Qt::Key_Space);
    EXPECT_EQ(window->currentTab(), SettingsWindow::Tab::about);
    accessible(part<QToolButton>("settings.tab.general"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->currentTab(), SettingsWindow::Tab::general);

    // A radio button's Toggle stores the choice, as the arrow keys do.
    QAccessibleInterface* strict =
        accessible(part<QRadioButton>("settings.general.sensitivity.Strict"));
    const QStringList actions = strict->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    // The first action offered, whatever its name, must store Strict; Down from Strict then moves
    // the choice to Enhanced.
    strict->actionInterface()->doAction(actions.front());
    EXPECT_EQ(defaults().string("settings.general.searchSensitivity").value, "Strict");
    QApplication::setActiveWindow(window.get());
    part<QRadioButton>("settings.general.sensitivity.Strict")->setFocus();
    QTest::keyClick(part<QRadioButton>("settings.general.sensitivity.Strict"), Qt::Key_Down);
    EXPECT_EQ(defaults().string("settings.general.searchSensitivity").value, "Enhanced");

    // A stepper is a spin button with its value and two actions, and the Up and Down keys.
    window->showTab(SettingsWindow::Tab::cleaning);
    auto* stepper = part<SettingsStepper>("settings.cleaning.threshold.stepper");
    QAccessibleInterface* spin = accessible(stepper);
    EXPECT_EQ(spin->role(), QAccessible::SpinBox);
    // The threshold stepper starts at 100 MB in a range of 10 to 1000, with steps of 10: one
    // increase writes 110, then two decreases write 90.
    EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("Minimum size: 100 MB"));
    QAccessibleValueInterface* value = spin->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toLongLong(), 100);
    EXPECT_EQ(value->minimumValue().toLongLong(), 10);
    EXPECT_EQ(value->maximumValue().toLongLong(), 1000);
    EXPECT_EQ(value->minimumStepSize().toLongLong(), 10);
    spin->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(defaults().integer("settings.cleaning.largeFileThreshold").value, 110);
    spin->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    spin->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(defaults().integer("settings.cleaning.largeFileThreshold").value, 90);
    EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("Minimum size: 90 MB"));
    // A value set there moves by whole steps, never past it and never past the range.
    value->setCurrentValue(135);
    EXPECT_EQ(value->currentValue().toLongLong(), 130);
    value->setCurrentValue(5);
    EXPECT_EQ(value->currentValue().toLongLong(), 10);
    EXPECT_EQ(defaults().integer("settings.cleaning.largeFileThreshold").value, 10);
    EXPECT_EQ(stepper->focusPolicy(), Qt::StrongFocus);
    // The arrow buttons take no focus, so keys go to the stepper; Up from 10 writes 20.
    EXPECT_EQ(part<QAbstractButton>("settings.cleaning.threshold.up")->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(stepper, Qt::Key_Up);
    EXPECT_EQ(defaults().integer("settings.cleaning.largeFileThreshold").value, 20);
    auto* months = part<SettingsStepper>("settings.cleaning.months.stepper");
    QTest::keyClick(months, Qt::Key_Down);
    EXPECT_EQ(defaults().integer("settings.cleaning.oldFileMonths").value, 11);
}

using test::contrast;

// The contrast of a stepper arrow's chevron on its fill, from the rendered window: the fill
// beside the chevron against the chevron's strongest pixel.
double chevronContrast(QWidget& window, QAbstractButton& arrow) {
    const QImage image = window.grab().toImage();
    const QRect area(arrow.mapTo(&window, QPoint(0, 0)), arrow.size());
    const QColor fill = image.pixelColor(area.left() + 3, area.center().y());
    // Starting at 1, the ratio of a colour to itself, an arrow with no chevron drawn returns 1.
    double best = 1;
    // The scan stays about 4 pixels inside the arrow, so its rim does not count as chevron.
    for (int y = area.top() + 4; y < area.bottom() - 3; ++y) {
        for (int x = area.left() + 4; x < area.right() - 3; ++x) {
            best = std::max(best, contrast(image.pixelColor(x, y), fill));
        }
    }
    return best;
}

TEST_F(SettingsWindowTest, AStepperHasBorderedArrowsWhoseChevronsReadAndDimAtALimit) {
    window->showTab(SettingsWindow::Tab::cleaning);
    auto* up = part<QAbstractButton>("settings.cleaning.threshold.up");
    auto* down = part<QAbstractButton>("settings.cleaning.threshold.down");
    // Up to the limit by mouse: the up arrow is then disabled.
    for (int i = 0; i < 100 && up->isEnabled(); ++i) click(up);
    ASSERT_FALSE(up->isEnabled());
    ASSERT_TRUE(down->isEnabled());
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // The palette is set for each scheme, and the window is grabbed again after each change.
        window->setPalette(designPalette(scheme));
        const double enabled = chevronContrast(*window, *down);
        const double disabled = chevronContrast(*window, *up);
        EXPECT_GE(enabled, 3.0) << static_cast<int>(scheme);
        // The disabled chevron must fall below 60% of the enabled one's contrast; for example, an
        // enabled 4.5 requires the disabled one to be under 2.7.
        EXPECT_LT(disabled, enabled * 0.6) << static_cast<int>(scheme);
        // Rounded: the arrow's corner is the surface under it, not a frame or a square slab.
        const QImage image = window->grab().toImage();
        const QPoint corner = down->mapTo(window.get(), QPoint(0, 0));
        // The pixel diagonally outside the arrow's top-left corner is the surface; the corner
        // pixel itself must stay within 1.15 of it.
        const QColor surface = image.pixelColor(corner - QPoint(1, 1));
        EXPECT_LT(contrast(image.pixelColor(corner), surface), 1.15) << static_cast<int>(scheme);
    }
    // A click on the enabled arrow still steps.
    click(down);
    EXPECT_EQ(part<QLabel>("settings.cleaning.threshold")->text(),
              QStringLiteral("Minimum size: 990 MB"));
}

TEST_F(SettingsWindowTest, TheSelectedTabIsARoundedFillAndTheFocusedOneIsRinged) {
    auto* general = part<QToolButton>("settings.tab.general");
    auto* cleaning = part<QToolButton>("settings.tab.cleaning");
    const auto at = [&](const QImage& image, QWidget* tab, QPoint point) {
        return image.pixelColor(tab->mapTo(window.get(), point));
    };
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        window->setPalette(designPalette(scheme));
        const SchemeColors& colors = schemeColors(scheme);
        const QImage image = window->grab().toImage();
        const QColor bar = colors.controlBackground;
        // The sample point is the tab's horizontal middle, 2 pixels down from its top.
        const QPoint top(general->width() / 2, 2);
        // The selected tab: the secondary fill inside, its corner left to the bar.
        const QColor fill = at(image, general, top);
        EXPECT_GT(contrast(fill, bar), 1.1) << static_cast<int>(scheme);
        // The two corner pixels must equal the bar colour exactly, which the rounded fill leaves
        // uncovered.
        EXPECT_EQ(at(image, general, QPoint(0, 0)), bar) << static_cast<int>(scheme);
        EXPECT_EQ(at(image, general, QPoint(general->width() - 1, general->height() - 1)), bar);
        // Another tab is drawn on the bar itself.
        EXPECT_EQ(at(image, cleaning, top), bar) << static_cast<int>(scheme);
    }
    // The pointer over another tab gives it a fainter fill.
    QTest::mouseMove(cleaning, cleaning->rect().center());
    ASSERT_TRUE(cleaning->underMouse());
    {
        const QImage image = window->grab().toImage();
        const QColor hovered = at(image, cleaning, QPoint(cleaning->width() / 2, 2));
        const QColor selected = at(image, general, QPoint(general->width() / 2, 2));
        const QColor bar = schemeColors(ColorScheme::dark).controlBackground;
        EXPECT_GT(contrast(hovered, bar), 1.03);
        EXPECT_LT(contrast(hovered, bar), contrast(selected, bar));
    }
    // Reached by the keyboard, the tab is ringed in the accent colour.
    QApplication::setActiveWindow(window.get());
    part<ToggleSwitch>("settings.general.launchAtLogin")->setFocus();
    // Tab is pressed from the launch-at-login switch until the General tab has focus. The loop
    // stops after 40 presses, so a chain that never reaches the tab fails at the assertion.
    for (int i = 0; i < 40 && !general->hasFocus(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(general->hasFocus());
    // The ring is read at the tab's left edge, halfway down, and only its green and blue channels
    // are compared with the accent, each within 30.
    const QColor ring = at(window->grab().toImage(), general, QPoint(0, general->height() / 2));
    EXPECT_NEAR(ring.green(), Palette::accent().green(), 30);
    EXPECT_NEAR(ring.blue(), Palette::accent().blue(), 30);
}

TEST_F(SettingsWindowTest, EscapeAndCtrlWCloseTheWindow) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The window is shown again each time, because the previous key sequence closed it.
        window->show();
        QApplication::setActiveWindow(window.get());
        part<ToggleSwitch>("settings.general.soundEffects")->setFocus();
        // The keys go to the window while a switch inside it has focus.
        QTest::keySequence(window.get(), keys);
        EXPECT_FALSE(window->isVisible()) << keys.toString().toStdString();
    }
}

TEST(ShowSettingsWindowTest, OneTopLevelWindowPerOwnerAndAClosedOneIsBuiltAfresh) {
    sorvane::test::WindowTestKit kit;
    auto owner = std::make_unique<QWidget>();
    // The window is a parentless top level. A second call for the same owner returns it, even
    // after its tab has changed.
    SettingsWindow* first = showSettingsWindow(kit.services(), *owner, {});
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(first->parent(), nullptr);
    first->showTab(SettingsWindow::Tab::about);
    EXPECT_EQ(showSettingsWindow(kit.services(), *owner, {}), first);

    // The QPointer becomes null once the window is deleted. After the window closes, the next call
    // builds a new one on the General tab, and the closed one is gone once the posted deferred
    // deletes run.
    const QPointer<SettingsWindow> closed = first;
    first->close();
    SettingsWindow* second = showSettingsWindow(kit.services(), *owner, {});
    EXPECT_NE(second, first);
    EXPECT_EQ(second->currentTab(), SettingsWindow::Tab::general);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    // The window goes with its owner at the latest.
    const QPointer<SettingsWindow> open = second;
    // Destroying the owner deletes the open window at once.
    owner.reset();
    EXPECT_TRUE(open.isNull());
}

TEST(ShowSettingsWindowTest, TheLastWindowClosedIsTheLastWhicheverItIs) {
    // The application says its last window closed only while its event loop runs.
    sorvane::test::WindowTestKit kit;
    // Both close orders are run: the main window first, then the settings window first.
    for (bool mainFirst : {true, false}) {
        QWidget mainWindow;
        mainWindow.show();
        SettingsWindow* settings = showSettingsWindow(kit.services(), mainWindow, {});
        QWidget* first = mainFirst ? static_cast<QWidget*>(&mainWindow) : settings;
        QWidget* second = mainFirst ? static_cast<QWidget*>(settings) : &mainWindow;
        std::vector<int> closedAfter;
        int closed = 0;
        // Each emission records how many closes had finished. The expected {1} means exactly one
        // emission, during the second close.
        const QMetaObject::Connection counting = QObject::connect(
            qApp, &QGuiApplication::lastWindowClosed, [&] { closedAfter.push_back(closed); });
        // The closes run from a zero-delay timer, so they happen inside the event loop, and
        // exit(0) then ends exec.
        QTimer::singleShot(0, qApp, [&] {
            first->close();
            closed = 1;
            EXPECT_TRUE(second->isVisible()) << mainFirst;
            second->close();
            closed = 2;
            QCoreApplication::exit(0);
        });
        QApplication::exec();
        // The connection captures this iteration's locals, so it is cut before they go out of
        // scope.
        QObject::disconnect(counting);
        EXPECT_EQ(closedAfter, std::vector<int>{1}) << mainFirst;
        // Deletions posted during this iteration run before the stack-held main window is
        // destroyed and the next iteration starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace sorvane::ui

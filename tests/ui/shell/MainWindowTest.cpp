// The window around the screens, offscreen: routing, the sidebar, the banner, the menus and the
// switch from the introduction to the main window.

#include "ui/shell/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "support/TempDir.h"
#include "support/WindowTestKit.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Theme.h"
#include "ui/kit/DetailSizes.h"
#include "ui/kit/Screen.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/DetailColumn.h"
#include "ui/shell/ShellStyle.h"
#include "ui/shell/Sidebar.h"
#include "ui/shell/SidebarRow.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// The section the window opens on; the arrow-key test compares against it after moving back up
// past the top row.
const AppSection kSmartCare = AppSection::cleaning(CleaningCategory::smartScan);

// Each test starts with the window at its default size, shown, and with pending events delivered,
// so layout and the first focus are in place before anything is clicked.
class MainWindowTest : public test::WidgetTest {
protected:
    MainWindowTest() {
        window.resize(kWindowDefaultSize);
        window.show();
        // Delivers the show and layout events; without it the Smart Scan row would not yet hold
        // focus when the arrow-key test checks it.
        QApplication::processEvents();
    }
    // Looks a row up by its object name, which is "sidebar." plus the section's key; a missing row
    // records a failure and returns null.
    SidebarRow* row(const char* identifier) {
        auto* found = window.findChild<SidebarRow*>(QString::fromUtf8(identifier));
        EXPECT_NE(found, nullptr) << identifier;
        return found;
    }
    // Reads the detail header's title label, which every screen in these tests fills.
    QString title() { return window.findChild<QLabel*>("detail.header.title")->text(); }
    // Lets the replaced screens go.
    void settle() {
        // The kit's own settling runs first so that work it finishes can queue deletions; the
        // DeferredDelete pass then destroys screens and banners left through deleteLater, which is
        // what turns their QPointers null.
        kit.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before the window: members are built in order, so the services exist when the
    // window takes them.
    sorvane::test::WindowTestKit kit;
    MainWindow window{kit.services()};
};

TEST_F(MainWindowTest, EveryVisitBuildsTheScreenAfreshAndTheLeftOneGoes) {
    EXPECT_EQ(title(), QStringLiteral("Smart Care"));
    // A QPointer, so the test can see the screen being destroyed rather than only hidden.
    QPointer<Screen> first = window.detail()->screen();
    ASSERT_TRUE(first);
    EXPECT_TRUE(row("sidebar.cleaning.Smart Scan")->isSelected());

    QTest::mouseClick(row("sidebar.protection"), Qt::LeftButton);
    EXPECT_EQ(title(), QStringLiteral("Protection"));
    // Leaving hides the old screen at once, but it still exists until the deferred deletions run
    // in settle().
    EXPECT_FALSE(first->isVisible());  // its disappearance ran at once
    settle();
    EXPECT_FALSE(first);

    // Coming back makes a new screen; the old one is already gone, so nothing is reused.
    QTest::mouseClick(row("sidebar.cleaning.Smart Scan"), Qt::LeftButton);
    QPointer<Screen> again = window.detail()->screen();
    EXPECT_TRUE(again);
    EXPECT_EQ(title(), QStringLiteral("Smart Care"));
    EXPECT_TRUE(row("sidebar.cleaning.Smart Scan")->isSelected());
    EXPECT_FALSE(row("sidebar.protection")->isSelected());
}

TEST_F(MainWindowTest, TheUninstallerAndItsOrphansHaveTheirScreensAndToolbars) {
    auto* toolbar = window.findChild<QWidget*>("detail.toolbar");
    // Matches toolbar buttons by their shown text and returns null when none carries it.
    auto button = [toolbar](const QString& text) -> QAbstractButton* {
        for (auto* shown : toolbar->findChildren<QAbstractButton*>()) {
            if (shown->text() == text) return shown;
        }
        return nullptr;
    };
    QTest::mouseClick(row("sidebar.uninstaller"), Qt::LeftButton);
    // The kit was given no installed apps, so the count in the title is 0.
    EXPECT_EQ(title(), QStringLiteral("Installed Apps (0)"));
    ASSERT_NE(button(QStringLiteral("Refresh")), nullptr);
    // The Uninstall button keeps its place while it cannot act.
    QAbstractButton* uninstall = button(QStringLiteral("Uninstall (0 files)"));
    ASSERT_NE(uninstall, nullptr);
    EXPECT_TRUE(uninstall->isVisible());
    EXPECT_FALSE(uninstall->isEnabled());

    QTest::mouseClick(row("sidebar.leftovers"), Qt::LeftButton);
    EXPECT_EQ(title(), QStringLiteral("Orphaned Files (0)"));
    // Only what the empty list offers shows.
    QStringList shown;
    // Hidden buttons remain children of the toolbar, so only the visible ones are gathered.
    for (auto* item : toolbar->findChildren<QAbstractButton*>()) {
        if (item->isVisible()) shown << item->text();
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("Scan for Orphans")});
}

TEST_F(MainWindowTest, ArrowKeysMoveTheSelectionAndTheFocus) {
    SidebarRow* smartCare = row("sidebar.cleaning.Smart Scan");
    // The fixture's show and processEvents left keyboard focus on the selected row.
    EXPECT_TRUE(smartCare->hasFocus());  // the content came into view
    QTest::keyClick(smartCare, Qt::Key_Down);
    EXPECT_EQ(window.viewModel().selectedSection(), AppSection::protection());
    EXPECT_TRUE(row("sidebar.protection")->hasFocus());
    EXPECT_EQ(title(), QStringLiteral("Protection"));
    // Right on a plain row neither selects nor moves anything.
    QTest::keyClick(row("sidebar.protection"), Qt::Key_Right);
    EXPECT_EQ(window.viewModel().selectedSection(), AppSection::protection());
    QTest::keyClick(row("sidebar.protection"), Qt::Key_Up);
    // Smart Scan is the top row, so a further Up keeps the selection where it is.
    QTest::keyClick(smartCare, Qt::Key_Up);
    EXPECT_EQ(window.viewModel().selectedSection(), kSmartCare);
}

TEST_F(MainWindowTest, TheFocusRingRunsClearOfTheSelectedRowsBar) {
    SidebarRow* smartCare = row("sidebar.cleaning.Smart Scan");
    ASSERT_TRUE(smartCare->hasFocus() && smartCare->isSelected());
    // Marks the focus as coming from the keyboard, so the focus ring is painted as it would be
    // after a Tab.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    // Across the row's middle from its leading edge to its tile: the ring, the row's tint, the
    // bar, the tint again. Strongly coloured: the ring and the bar, not the faint tint.
    const QImage picture = smartCare->grab().toImage();
    // Holds one mark per run of like pixels: for example, pixels classed # # . . # . give "#.#.".
    QString runs;
    for (int x = 0; x < kSidebar.rowPadding; ++x) {
        const QColor pixel = picture.pixelColor(x, picture.height() / 2);
        // A pixel is strong when its largest channel exceeds its smallest by more than 60: (200,
        // 80, 40) spreads 160 and counts, while a faint tint such as (60, 60, 70) spreads 10 and
        // does not.
        const bool strong = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                                std::min({pixel.red(), pixel.green(), pixel.blue()}) >
                            60;
        const QChar mark = strong ? QLatin1Char('#') : QLatin1Char('.');
        if (!runs.endsWith(mark)) runs += mark;
    }
    EXPECT_EQ(runs, QStringLiteral("#.#."));
}

TEST_F(MainWindowTest, TheSidebarIsOneTabStopAndItsArrowsPassTheGroupLabels) {
    // Gathers the names of list descendants that accept Tab focus; the list keeps exactly one such
    // stop, which moves with the selection.
    const auto tabStops = [this] {
        QStringList stops;
        for (QWidget* item : window.findChild<QWidget*>("sidebar.list")->findChildren<QWidget*>()) {
            if (item->focusPolicy() & Qt::TabFocus) stops << item->objectName();
        }
        return stops;
    };
    EXPECT_EQ(tabStops(), QStringList{"sidebar.cleaning.Smart Scan"});
    auto* cleanup = window.findChild<SidebarGroupHeader*>("sidebar.group.cleanup");
    SidebarRow* photos = row("sidebar.similarPhotos");
    // Clicking a row moves the single tab stop onto it.
    QTest::mouseClick(photos, Qt::LeftButton);
    EXPECT_EQ(tabStops(), QStringList{"sidebar.similarPhotos"});

    // Down from the last row reaches the closed group's label, which the keys open and leave.
    photos->setFocus();
    // Down from the last row lands on the closed group's header without changing the selection,
    // and the header becomes the tab stop.
    QTest::keyClick(photos, Qt::Key_Down);
    EXPECT_TRUE(cleanup->hasFocus());
    EXPECT_EQ(window.viewModel().selectedSection(), AppSection::similarPhotos());
    EXPECT_EQ(tabStops(), QStringList{"sidebar.group.cleanup"});
    // Right opens the group; Down from its header then selects and focuses its first row.
    QTest::keyClick(cleanup, Qt::Key_Right);
    EXPECT_TRUE(cleanup->isOpen());
    QTest::keyClick(cleanup, Qt::Key_Down);
    EXPECT_EQ(window.viewModel().selectedSection(),
              AppSection::cleaning(CleaningCategory::systemJunk));
    EXPECT_TRUE(row("sidebar.cleaning.System Junk")->hasFocus());
    QTest::keyClick(row("sidebar.cleaning.System Junk"), Qt::Key_Up);
    EXPECT_TRUE(cleanup->hasFocus());
    // Left closes the group again, so Up from the header returns to the row above it and reselects
    // it.
    QTest::keyClick(cleanup, Qt::Key_Left);
    EXPECT_FALSE(cleanup->isOpen());
    QTest::keyClick(cleanup, Qt::Key_Up);
    EXPECT_EQ(window.viewModel().selectedSection(), AppSection::similarPhotos());
    EXPECT_TRUE(photos->hasFocus());

    // Tab leaves the list at once.
    QTest::keyClick(photos, Qt::Key_Tab);
    EXPECT_FALSE(
        window.findChild<QWidget*>("sidebar.list")->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(MainWindowTest, ANavigationToAHiddenCategoryOpensItsGroupAndFocusesTheRow) {
    SidebarRow* junk = row("sidebar.cleaning.System Junk");
    // The row starts hidden because its group is closed.
    EXPECT_FALSE(junk->isVisible());
    // Selecting from the view model, not from the sidebar, still opens the group, shows the row
    // and focuses it.
    window.viewModel().selectSection(AppSection::cleaning(CleaningCategory::systemJunk));
    EXPECT_TRUE(junk->isVisible());
    EXPECT_TRUE(junk->hasFocus());
    EXPECT_TRUE(junk->isSelected());
    EXPECT_EQ(title(), QStringLiteral("System Junk"));
    EXPECT_TRUE(window.findChild<SidebarGroupHeader*>("sidebar.group.cleanup")->isOpen());
    // The opening runs on a spring; advancing the test clock by a second lets it finish, giving
    // the row a real height.
    clock().advance(1.0);
    EXPECT_GT(junk->height(), 0);

    // The group's own control closes it again, on its spring.
    QTest::mouseClick(window.findChild<SidebarGroupHeader*>("sidebar.group.cleanup"),
                      Qt::LeftButton);
    // Closing also runs on the spring, so the row stays visible until the clock advances; the
    // selection is kept throughout.
    EXPECT_TRUE(junk->isVisible());
    clock().advance(1.0);
    EXPECT_FALSE(junk->isVisible());
    EXPECT_TRUE(junk->isSelected());
}

TEST_F(MainWindowTest, BadgesAndTheBanner) {
    InstalledApp app;
    app.appName = "Editor";
    // One installed app gives the uninstaller its badge "1"; the leftovers row, with nothing
    // found, shows none.
    kit.state.installedApps.setApps({app});
    // Reporting no disk access is what calls for the full-disk-access banner once the window is
    // activated and settled.
    kit.state.accessProbe.answer(false);
    AppState& state = kit.services().appState();
    state.loadInstalledApps();
    window.viewModel().applicationBecameActive();
    settle();
    EXPECT_EQ(row("sidebar.uninstaller")->badge(), QStringLiteral("1"));
    EXPECT_EQ(row("sidebar.leftovers")->badge(), std::nullopt);

    auto* banner = window.findChild<QWidget*>("banner.fullDiskAccess");
    ASSERT_NE(banner, nullptr);
    clock().advance(1.0);
    EXPECT_TRUE(banner->isVisible());
    // After the spring the banner's holder is exactly as tall as the banner wants.
    EXPECT_EQ(banner->parentWidget()->height(), banner->sizeHint().height());
    EXPECT_TRUE(window.findChild<QWidget*>("sidebar.access.setUp")->isVisible());
    QTest::mouseClick(window.findChild<QAbstractButton*>("banner.fullDiskAccess.dismiss"),
                      Qt::LeftButton);
    // It slides away on its spring, then goes.
    EXPECT_EQ(window.detail()->banner(), nullptr);
    EXPECT_TRUE(banner->isVisible());
    clock().advance(1.0);
    settle();
    // Once the spring ends and the deferred deletions run, the widget is destroyed and the
    // dismissal is stored in the state.
    EXPECT_EQ(window.findChild<QWidget*>("banner.fullDiskAccess"), nullptr);
    EXPECT_TRUE(state.fdaBannerDismissed());
}

TEST_F(MainWindowTest, ScreensAndTheBannerMoveInOrUnderReduceMotionOnlyFade) {
    kit.state.accessProbe.answer(false);
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "motion");
        ReduceMotion::setOverride(reduce);
        // Each pass clicks a different row from the one already selected, so each pass builds a
        // fresh screen with its entrance.
        QTest::mouseClick(row(reduce ? "sidebar.protection" : "sidebar.performance"),
                          Qt::LeftButton);
        auto* slot = window.findChild<QWidget*>("detail.screen");
        auto* cover = window.findChild<QWidget*>("detail.entranceCover");
        // Activating the layout places the screen at its current animated offset before its
        // position is read.
        slot->layout()->activate();
        // With motion the screen starts 6 points below its place; under Reduce Motion it starts in
        // place and only the cover fades.
        EXPECT_EQ(window.detail()->screen()->y(), reduce ? 0 : 6);  // rises 6 points into place
        EXPECT_TRUE(cover->isVisible());                            // and fades in
        clock().advance(1.0);
        slot->layout()->activate();
        EXPECT_EQ(window.detail()->screen()->y(), 0);
        EXPECT_FALSE(cover->isVisible());

        // The banner comes in from the top edge, or only fades in; it leaves the same way.
        kit.services().appState().setFdaBannerDismissed(false);
        window.viewModel().applicationBecameActive();
        settle();
        QWidget* banner = window.detail()->banner();
        ASSERT_NE(banner, nullptr);
        const int height = banner->sizeHint().height();
        // With motion the holder grows from 0 to the banner's height; under Reduce Motion it
        // starts at full height. Either way a graphics effect drives the fade and is removed when
        // the spring ends.
        EXPECT_EQ(banner->parentWidget()->height(), reduce ? height : 0);
        EXPECT_NE(banner->graphicsEffect(), nullptr);
        clock().advance(1.0);
        EXPECT_EQ(banner->parentWidget()->height(), height);
        EXPECT_EQ(banner->graphicsEffect(), nullptr);
        window.viewModel().dismissBanner();
        // The holder keeps its full height at the moment of dismissal; it shrinks only as the
        // clock advances.
        EXPECT_EQ(banner->parentWidget()->height(), height);  // still there as it starts to go
        clock().advance(1.0);
        settle();
        EXPECT_EQ(window.findChild<QWidget*>("banner.fullDiskAccess"), nullptr);
    }
}

TEST_F(MainWindowTest, ThePermissionSheetFollowsTheRequestAndAClosePassesOn) {
    kit.state.accessProbe.answer(false);
    window.viewModel().requestFullDiskAccess();
    ASSERT_NE(window.permissionSheet(), nullptr);
    EXPECT_TRUE(window.permissionSheet()->isVisible());
    // Closed by hand: the request ends without its callback.
    window.permissionSheet()->reject();
    EXPECT_FALSE(kit.services().appState().permissionCoordinator().isRequesting());

    // Ended by the coordinator: the sheet goes without a second dismissal.
    window.viewModel().requestFullDiskAccess();
    // Held through a QPointer because ending the request from the coordinator may destroy the
    // sheet.
    QPointer<QDialog> sheet = window.permissionSheet();
    ASSERT_TRUE(sheet);
    kit.services().appState().permissionCoordinator().dismissPrompt(true);
    settle();
    EXPECT_FALSE(sheet && sheet->isVisible());
}

// No window is built here: each test first sets the onboarding state, then makes its own
// AppWindow.
class AppWindowTest : public test::WidgetTest {
protected:
    sorvane::test::WindowTestKit kit;
};

TEST_F(AppWindowTest, TheIntroductionGivesWayToTheMainWindowInTheSameWindow) {
    AppWindow window(kit.services());
    window.show();
    EXPECT_EQ(window.mainWindow(), nullptr);
    EXPECT_FALSE(kit.services().hasAppState());  // the introduction never makes it
    // The introduction at its own size, with no minimum of the main window's.
    const int menus = window.menuBar()->sizeHint().height();
    // The introduction keeps 680 by 560 for its content; the menu bar's height is added on top.
    EXPECT_EQ(window.size(), QSize(680, 560 + menus));
    window.layout()->activate();
    EXPECT_LT(window.minimumSize().width(), kWindowMinimumSize.width());
    EXPECT_LT(window.minimumSize().height(), kWindowMinimumSize.height());
    // Through the introduction's pages to "Start".
    for (int page = 0; page < 3; ++page) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("onboarding.next")),
                          Qt::LeftButton);
    }
    auto* start = window.findChild<QPushButton*>(QStringLiteral("onboarding.start"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    QTest::mouseClick(start, Qt::LeftButton);
    QApplication::processEvents();
    // Finishing the introduction stores the completion flag that later starts go by.
    EXPECT_TRUE(kit.state.system.defaults.boolean("Sorvane.OnboardingComplete").valueOr(false));
    ASSERT_NE(window.mainWindow(), nullptr);
    EXPECT_TRUE(window.mainWindow()->isVisible());
    // The main window's minimum holds the window's, which grows to the main window's size.
    window.layout()->activate();
    EXPECT_GE(window.minimumSize().width(), kWindowMinimumSize.width());
    EXPECT_GE(window.minimumSize().height(), kWindowMinimumSize.height());
    // The window grows to the main window's default size, again with the menu bar added.
    EXPECT_EQ(window.size(), kWindowDefaultSize + QSize(0, menus));
}

TEST_F(AppWindowTest, MenusOfferSettingsQuitAndTheUpdatesPage) {
    // The completion flag is set before construction, so the window opens straight on the main
    // window.
    kit.state.system.defaults.set("Sorvane.OnboardingComplete", PlistValue(true));
    AppWindow window(kit.services());
    ASSERT_NE(window.mainWindow(), nullptr);
    std::vector<QString> items;
    // Flattens every menu's items in order, skipping separators.
    for (QAction* menu : window.menuBar()->actions()) {
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator()) items.push_back(item->text());
    }
    EXPECT_EQ(items, (std::vector<QString>{"Settings…", "Quit Velvoro", "Check for Updates"}));
    // Ctrl+, as on other desktops: the platform's Preferences keys are none here.
    EXPECT_EQ(window.findChild<QAction*>("menu.settings")->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+,")));
    auto* check = window.findChild<QAction*>("menu.checkForUpdates");
    EXPECT_EQ(check->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+U")));
    check->trigger();
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 1u);
    EXPECT_EQ(kit.desktop.workspace.opened[0].scheme(), QStringLiteral("https"));
}

// At the window's smallest size the files pane's bar wraps once the files are found; its buttons
// keep their full size and lie wholly inside the window.
TEST_F(MainWindowTest, AToolbarButtonShowsARoundedFillUnderThePointerNotTheStylesPanel) {
    // A fixed dark palette makes the resting colour and the hover fill predictable.
    window.setPalette(designPalette(ColorScheme::dark));
    QAction refresh(QStringLiteral("Refresh"));
    window.detail()->setToolbar({&refresh});
    QToolButton* button = nullptr;
    // The toolbar makes its own buttons, so the one for this action is found through its default
    // action.
    for (QToolButton* candidate : window.detail()->findChildren<QToolButton*>()) {
        if (candidate->defaultAction() == &refresh) button = candidate;
    }
    ASSERT_NE(button, nullptr);
    const auto pixel = [&](QPoint point) {
        // Grabs the whole window on each call, so every sample reflects the current hover state.
        return window.grab().toImage().pixelColor(button->mapTo(&window, point));
    };
    // Three pixels in from the left edge, inside the rounded corner, at half the button's height.
    const QPoint inside(3, button->height() / 2);
    const QColor rest = pixel(inside);
    const QColor restCorner = pixel(QPoint(0, 0));
    QTest::mouseMove(button, button->rect().center());
    ASSERT_TRUE(button->underMouse());
    const QColor fill =
        tinted(schemeColors(ColorScheme::dark).label, FillRole::quiet, ColorScheme::dark);
    const double a = fill.alphaF();
    // Plain alpha compositing: with a fill alpha of 0.1, a fill channel of 1.0 over a resting 0.2
    // gives 0.28, about 71 of 255; the checks allow 4 either way.
    const auto blend = [a](double top, double under) { return top * a + under * (1 - a); };
    const QColor hovered = pixel(inside);
    EXPECT_NEAR(hovered.red(), 255 * blend(fill.redF(), rest.redF()), 4);
    EXPECT_NEAR(hovered.blue(), 255 * blend(fill.blueF(), rest.blueF()), 4);
    // Rounded: the corner keeps the bar's own colour.
    EXPECT_EQ(pixel(QPoint(0, 0)), restCorner);
}

TEST_F(MainWindowTest, TheBottomBarButtonsFitAtTheSmallestWindow) {
    const std::string root = kit.state.system.root();
    InstalledApp editor;
    // The app needs an id and a real bundle on disk so that its table row can be selected and
    // searched.
    editor.id = Uuid::generate();
    editor.appName = "Editor";
    editor.bundleIdentifier = "com.example.editor";
    editor.path = root + "/Applications/Editor.app";
    sorvane::test::makeDirs(editor.path);
    kit.state.installedApps.setApps({editor});
    kit.services().appState().loadInstalledApps();
    settle();
    // The window is shrunk to its minimum before the files pane fills, so its bar is laid out at
    // that size.
    window.resize(kWindowMinimumSize);
    QTest::mouseClick(row("sidebar.uninstaller"), Qt::LeftButton);
    settle();
    window.findChild<QTableView*>("uninstaller.apps.table")->selectRow(0);
    settle();
    // Ends the search the selection started with two found files, which is what puts the selection
    // and remove buttons in the bar.
    kit.state.relatedFiles.searches.finish(
        kit.state.relatedFiles.searches.last(),
        {editor.path, kit.state.system.home() + "/Library/Caches/com.example.editor"});
    settle();
    // The extra event pass delivers the layout changes the found files caused before positions are
    // read.
    QApplication::processEvents();
    const QRect inside = window.rect();
    for (const char* name : {"uninstaller.files.selectAll", "uninstaller.files.deselectAll",
                             "uninstaller.files.remove"}) {
        auto* button = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        // The button's rectangle in window coordinates, checked to lie wholly inside the window
        // and to be no smaller than its size hint.
        const QRect shown(button->mapTo(&window, QPoint()), button->size());
        EXPECT_TRUE(inside.contains(shown)) << name;
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        EXPECT_GE(button->height(), button->sizeHint().height()) << name;
    }
}

}  // namespace
}  // namespace sorvane::ui

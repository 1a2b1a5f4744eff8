/*
 * Drives the uninstaller's screens in real widgets over the window test kit and checks what a user
 * would see and reach. The fixtures build a screen inside a plain window and answer its work by
 * hand: a related-files search, a size measurement or a trash request stays open until the test
 * finishes it, and kit.settle() lets the answers reach the screen. Tests act through key and mouse
 * events, accessibility interfaces and the toolbar actions the host records, then check the app
 * state, the host's titles and pixels grabbed from the viewports. The last checks need no screen:
 * the search pulse's rings and the file row delegate's geometry and painting.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ByteCount.h"
#include "support/FakeFileSizes.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/design/Easing.h"
#include "ui/design/Theme.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"
#include "ui/uninstaller/ActionListView.h"
#include "ui/uninstaller/AppFilesPane.h"
#include "ui/uninstaller/AppListScreen.h"
#include "ui/uninstaller/FileListDelegate.h"
#include "ui/uninstaller/OrphanListScreen.h"
#include "ui/uninstaller/SearchPulse.h"
#include "ui/uninstaller/UninstallerScreens.h"

namespace sorvane::ui {
namespace {

using Paths = std::vector<std::string>;

InstalledApp installedApp(std::string name, std::string bundleIdentifier, std::string path) {
    InstalledApp app;
    // A fresh id for each app, so two apps built from the same name still differ.
    app.id = Uuid::generate();
    app.appName = std::move(name);
    app.bundleIdentifier = std::move(bundleIdentifier);
    app.path = std::move(path);
    return app;
}

// How many pixels of `area` are drawn in `color`: the edges of text and of a scaled image blend
// into what lies under them, their inner pixels do not.
int pixelsIn(const QImage& image, const QRect& area, const QColor& color) {
    // The loops include bottom() and right() because a QRect's right and bottom edges lie inside
    // it.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A pixel counts when its channel differences add up to 12 or less; against pure red,
            // (250, 3, 0) gives 5 + 3 + 0 = 8 and counts. Alpha is not compared.
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <=
                12) {
                ++count;
            }
        }
    }
    return count;
}

// The uninstaller's screen in a window the size of the detail column, over the window kit, with
// file sizes the test hands out.
class AppListScreenTest : public test::WidgetTest {
protected:
    // The bundle folders exist and the apps are loaded and settled before the screen is built, so
    // the screen starts with both apps and its title already counts 2.
    AppListScreenTest() {
        const std::string root = kit.state.system.root();
        editor = installedApp("Editor", "com.example.editor", root + "/Applications/Editor.app");
        viewer = installedApp("Viewer", "com.example.viewer", root + "/Applications/Viewer.app");
        sorvane::test::makeDirs(editor.path);
        sorvane::test::makeDirs(viewer.path);
        kit.state.installedApps.setApps({editor, viewer});
        state().loadInstalledApps();
        kit.settle();
        // The view model shares the fixture's sizes, so the tests answer the screen's size
        // measurements themselves.
        screen = new AppListScreen(host, std::make_unique<AppListViewModel>(
                                             kit.services().appState(), kit.desktop.services(),
                                             kit.state.system.home(), sizes));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
        // The default detail size; EveryButtonFitsAtBothDetailSizes also tries the minimum.
        window.resize(kDetailDefaultSize);
        window.show();
        // Runs the pending layout and show events, so geometry and grabs are right from the first
        // check.
        QApplication::processEvents();
    }
    AppState& state() { return kit.services().appState(); }
    template <class T = QWidget>
    T* part(const char* name) {
        // Parts are found by object name anywhere under the window; a missing one is reported
        // under its name and comes back null.
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The editor chosen in the table and its search ended with `found`, measured as given.
    void chooseEditor(const std::vector<std::pair<std::string, int64_t>>& found) {
        auto* table = part<QTableView>("uninstaller.apps.table");
        // Row 0 holds the editor, as the first test's check of selectedApp shows; choosing it
        // starts the search for its files.
        table->selectRow(0);
        std::set<std::string> paths;
        FileSizes measured;
        // A path listed twice is kept once, with the last size given for it.
        for (const auto& [path, size] : found) {
            paths.insert(path);
            measured[path] = size;
        }
        // The order matters: the search is answered, settled so its result reaches the screen, and
        // only then is the latest size request answered with the measured sizes.
        kit.state.relatedFiles.searches.finish(kit.state.relatedFiles.searches.last(), paths);
        kit.settle();
        sizes->finish(sizes->last(), measured);
        QApplication::processEvents();
    }
    ActionListView* list() { return part<ActionListView>("uninstaller.files.list"); }
    // The row of the list that shows `text`.
    QModelIndex row(const QString& text) {
        // Scans the rows' column 0 text from the top; the first match wins, and no match is a
        // failure with an invalid index.
        QAbstractItemModel* model = list()->model();
        for (int i = 0; i < model->rowCount(); ++i) {
            if (model->index(i, 0).data().toString() == text) return model->index(i, 0);
        }
        ADD_FAILURE() << "no row " << text.toStdString();
        return {};
    }
    void click(const QModelIndex& index, QPoint offset = {}) {
        // visualRect is in viewport coordinates, so the click goes to the viewport, at the row's
        // centre shifted by offset.
        const QPoint at = list()->visualRect(index).center() + offset;
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    }

    sorvane::test::WindowTestKit kit;
    std::shared_ptr<sorvane::test::FakeFileSizes> sizes =
        std::make_shared<sorvane::test::FakeFileSizes>();
    sorvane::test::RecordingScreenHost host;
    InstalledApp editor;
    InstalledApp viewer;
    // Declared after kit, sizes and host, so it is destroyed first and takes the screen, its child
    // through the layout, with it while the services the screen uses still exist.
    QWidget window;
    AppListScreen* screen = nullptr;
};

TEST_F(AppListScreenTest, ChoosingARowShowsItsFilesAndTheToolbarFollowsTheChoice) {
    // The host records each title the screen sets; the last one is the one shown.
    EXPECT_EQ(host.titles.back(), QStringLiteral("Installed Apps (2)"));
    auto* detail =
        static_cast<QStackedWidget*>(part("uninstaller.apps.placeholder")->parentWidget());
    EXPECT_EQ(detail->currentWidget()->objectName(),
              QStringLiteral("uninstaller.apps.placeholder"));
    QAction* uninstall = host.toolbarAction(QStringLiteral("Uninstall (0 files)"));
    ASSERT_NE(uninstall, nullptr);
    EXPECT_FALSE(uninstall->isEnabled());
    ASSERT_NE(host.toolbarAction(QStringLiteral("Refresh")), nullptr);

    // 1000 + 2000 bytes make the "3 KB" on the remove button and two files in the counts.
    chooseEditor({{"/x/Editor.app", 1000}, {"/x/Library/Caches/a", 2000}});
    EXPECT_EQ(state().selectedApp(), editor);
    EXPECT_EQ(detail->currentWidget()->objectName(), QStringLiteral("uninstaller.files"));
    EXPECT_EQ(part<QLabel>("uninstaller.files.name")->text(), QStringLiteral("Editor"));
    EXPECT_EQ(part<QLabel>("uninstaller.files.count")->text(), QStringLiteral("2 files"));
    EXPECT_EQ(part<QPushButton>("uninstaller.files.remove")->text(),
              QStringLiteral("Remove 2 files (3 KB)"));
    EXPECT_EQ(uninstall->text(), QStringLiteral("Uninstall (2 files)"));
    EXPECT_TRUE(uninstall->isEnabled());

    // The search field filters the table; the title keeps every application.
    part<QLineEdit>("uninstaller.apps.search")->setText(QStringLiteral("VIEW"));
    // "VIEW" matches Viewer with case ignored, leaving one row.
    EXPECT_EQ(part<QTableView>("uninstaller.apps.table")->model()->rowCount(), 1);
    EXPECT_EQ(host.titles.back(), QStringLiteral("Installed Apps (2)"));
}

TEST_F(AppListScreenTest, TheTableIsOneTabStopRingedAroundTheWholeRowItsArrowsChoose) {
    auto* search = part<QLineEdit>("uninstaller.apps.search");
    auto* table = part<QTableView>("uninstaller.apps.table");
    chooseEditor({{"/x/Editor.app", 1000}});
    // Keyboard focus only settles inside the active window, even offscreen.
    QApplication::setActiveWindow(&window);
    search->setFocus();
    // The table drawn with the editor chosen but without focus, to compare against once it has
    // focus.
    const QImage before = table->viewport()->grab().toImage();

    QTest::keyClick(search, Qt::Key_Tab);
    ASSERT_TRUE(table->hasFocus());
    const QImage focused = table->viewport()->grab().toImage();
    // One ring around the chosen row, across both of its cells; the row below stays as it was.
    for (int column : {0, 1}) {
        const QRect cell = table->visualRect(table->model()->index(0, column));
        const QRect under = table->visualRect(table->model()->index(1, column));
        // The ring changes both cells of row 0, while row 1 must stay pixel for pixel the same.
        EXPECT_NE(focused.copy(cell), before.copy(cell)) << column;
        EXPECT_EQ(focused.copy(under), before.copy(under)) << column;
    }

    // The arrows choose the application, as a click does; Tab then leaves the table at once.
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(state().selectedApp(), viewer);
    // The table is one tab stop, so Tab leaves it at once instead of walking its cells, and the
    // choice stays on the viewer.
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_FALSE(table->hasFocus());
    EXPECT_EQ(state().selectedApp(), viewer);
}

// The union of the regions a widget repainted, as the screen's picture keeps what lies outside.
class RepaintedRegion final : public QObject {
public:
    // Watches without consuming: the filter returns false, so every paint still reaches the
    // widget.
    explicit RepaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Collects the union, since one key can cause several paint events.
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class AppTableDirectionTest : public AppListScreenTest,
                              public ::testing::WithParamInterface<Qt::LayoutDirection> {};

TEST_P(AppTableDirectionTest, TheChosenRowAloneIsDrawnChosenAndRinged) {
    window.setLayoutDirection(GetParam());
    auto* search = part<QLineEdit>("uninstaller.apps.search");
    auto* table = part<QTableView>("uninstaller.apps.table");
    QApplication::setActiveWindow(&window);
    search->setFocus();
    QApplication::processEvents();
    const auto rowArea = [table](int row) {
        return table->visualRect(table->model()->index(row, 0))
            .united(table->visualRect(table->model()->index(row, 1)));
    };
    const QColor accent = table->palette().color(QPalette::Highlight);
    // A row counts as drawn chosen when more than half its pixels are near the highlight colour; a
    // row 400 by 30 needs over 6000 of them.
    const auto drawnChosen = [&](int row) {
        const QRect area = rowArea(row);
        return pixelsIn(table->viewport()->grab().toImage(), area, accent) >
               area.width() * area.height() / 2;
    };
    // The rows before anything is chosen or ringed, the picture row 0 must return to.
    const QImage unchosen = table->viewport()->grab().toImage();

    // Tab rings the first row; Down chooses the next, and the first keeps nothing of the ring:
    // it is drawn again whole, not only the cell that was current.
    QTest::keyClick(search, Qt::Key_Tab);
    ASSERT_TRUE(table->hasFocus());
    QApplication::processEvents();
    // Installed after the Tab, so only the repaints that follow Down are collected.
    RepaintedRegion repainted(table->viewport());
    QTest::keyClick(table, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(state().selectedApp(), viewer);
    // (Right to left the view's cells reach a pixel past its edge; the ring lies inside them.)
    EXPECT_TRUE((QRegion(rowArea(0).adjusted(1, 0, -1, 0)) - repainted.region).isEmpty());
    // After the repaint row 0 matches the picture taken before it was ringed.
    EXPECT_EQ(table->viewport()->grab().toImage().copy(rowArea(0)), unchosen.copy(rowArea(0)));
    // The keys that act on a row leave the choice where it is, and drawn.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // Space and Return act on the row but must neither move nor clear the choice.
        QTest::keyClick(table, key);
        EXPECT_EQ(state().selectedApp(), viewer) << key;
        EXPECT_TRUE(drawnChosen(1)) << key;
    }

    // A click chooses its row, drawn in the accent, and only that one.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowArea(0).center());
    EXPECT_EQ(state().selectedApp(), editor);
    EXPECT_TRUE(drawnChosen(0));
    EXPECT_FALSE(drawnChosen(1));
}

// Every test of the fixture runs once left to right and once right to left.
INSTANTIATE_TEST_SUITE_P(BothDirections, AppTableDirectionTest,
                         ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

TEST_F(AppListScreenTest, RowsChooseByClickAndByKeyAndGroupsOpenFromTheirHeader) {
    const std::string a = "/u/Library/Caches/a";
    const std::string b = "/u/Library/Caches/b";
    const std::string log = "/u/Library/Logs/editor.log";
    chooseEditor({{a, 1}, {b, 1}, {log, 1}});
    // All found files start chosen, so clicking row a leaves b and the log.
    click(row(QStringLiteral("a")));
    EXPECT_EQ(state().selectedFiles(), (std::set<std::string>{b, log}));
    // The header's check box chooses the whole group; elsewhere the header closes the group.
    const QModelIndex caches = row(QStringLiteral("Caches"));
    const QRect header = list()->visualRect(caches);
    // A point 31 pixels from the header's left edge; the check that follows, all three files
    // chosen again, shows it hit the group's check box.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      QPoint(header.left() + 4 + 10 + 10 + 7, header.center().y()));
    EXPECT_EQ(state().selectedFiles(), (std::set<std::string>{a, b, log}));
    // 80 pixels right of the centre is off the check box, so the click closes Caches and keeps its
    // files chosen.
    click(caches, {80, 0});
    // Three rows left: the Caches and Logs headers and the log's row.
    EXPECT_EQ(list()->model()->rowCount(), 3);  // two headers and the log
    EXPECT_EQ(state().selectedFiles().size(), 3u);

    // The keyboard: the current row's check box flips with the space bar.
    list()->setFocus();
    list()->setCurrentIndex(row(QStringLiteral("editor.log")));
    // Space flips the current row's box, unchoosing the log.
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(state().selectedFiles(), (std::set<std::string>{a, b}));
}

TEST_F(AppListScreenTest, ARowsButtonsShowForTheRowWithKeyboardFocusAndActOnIt) {
    chooseEditor({{"/u/Library/Caches/a", 1}, {"/u/Library/Caches/b", 1}});
    auto* reveal = part<QAbstractButton>("uninstaller.files.reveal");
    auto* removeFile = part<QAbstractButton>("uninstaller.files.removeFile");
    // No row has focus yet, so the row buttons stay hidden.
    EXPECT_FALSE(reveal->isVisible());

    list()->setFocus();
    list()->setCurrentIndex(row(QStringLiteral("b")));
    ASSERT_TRUE(reveal->isVisible());
    // Named for the file of the row they stand in; the tooltips stay the same.
    EXPECT_EQ(reveal->accessibleName(), QStringLiteral("Reveal b in Finder"));
    EXPECT_EQ(removeFile->accessibleName(), QStringLiteral("Remove b"));
    EXPECT_EQ(reveal->toolTip(), QStringLiteral("Reveal in Finder"));
    EXPECT_EQ(removeFile->toolTip(), QStringLiteral("Remove this file"));
    // The buttons sit in the row they act on.
    EXPECT_TRUE(
        list()->visualRect(row(QStringLiteral("b"))).contains(reveal->parentWidget()->geometry()));
    // Tab moves on to the row's buttons, which stay while they have focus.
    QTest::keyClick(list(), Qt::Key_Tab);
    EXPECT_TRUE(reveal->hasFocus());
    // Space on the focused reveal button acts on row b.
    QTest::keyClick(reveal, Qt::Key_Space);
    EXPECT_EQ(kit.desktop.workspace.revealed, (Paths{"/u/Library/Caches/b"}));
    // Removing one file asks first; the alert stays open and nothing is removed here.
    removeFile->click();
    ASSERT_NE(kit.desktop.alerts.latestOpen(), nullptr);
    EXPECT_EQ(kit.desktop.alerts.latestOpen()->request.title, QStringLiteral("Remove b?"));

    // A header has no buttons.
    list()->setFocus();
    list()->setCurrentIndex(row(QStringLiteral("Caches")));
    // Moving the current row to a header hides the buttons again.
    EXPECT_FALSE(reveal->isVisible());
}

TEST_F(AppListScreenTest, EveryRowsButtonsAreElementsOfTheRowThatActOnIt) {
    const std::string a = "/u/Library/Caches/a";
    const std::string b = "/u/Library/Caches/b";
    chooseEditor({{a, 1}, {b, 1}});
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list());
    // No row has the pointer or the focus, so no strip shows; every file row still holds both.
    QAccessibleInterface* fileA = view->child(row(QStringLiteral("a")).row());
    QAccessibleInterface* fileB = view->child(row(QStringLiteral("b")).row());
    // Each file row holds both buttons even while no strip shows; the first is reveal, the second
    // remove.
    ASSERT_EQ(fileB->childCount(), 2);
    EXPECT_EQ(fileB->child(0)->role(), QAccessible::Button);
    // Each names its own file, so a screen reader tells the rows' buttons apart.
    EXPECT_EQ(fileB->child(0)->text(QAccessible::Name), QStringLiteral("Reveal b in Finder"));
    EXPECT_EQ(fileB->child(1)->text(QAccessible::Name), QStringLiteral("Remove b"));
    EXPECT_EQ(fileA->child(0)->text(QAccessible::Name), QStringLiteral("Reveal a in Finder"));
    EXPECT_TRUE(fileB->state().checkable);
    // Pressing through accessibility does what a click does: the fake workspace records the
    // revealed path.
    fileB->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(kit.desktop.workspace.revealed, (Paths{b}));
    fileA->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(kit.desktop.alerts.latestOpen(), nullptr);
    EXPECT_EQ(kit.desktop.alerts.latestOpen()->request.title, QStringLiteral("Remove a?"));
    // The alert is cancelled, so row a's file is not removed before its toggle.
    kit.desktop.alerts.press(QStringLiteral("Cancel"));
    // The toggle action flips the row's check box: a drops out of the choice, b stays.
    fileA->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(state().selectedFiles(), (std::set<std::string>{b}));

    // A group's header has no buttons: it is its check box and opens and closes, also by key.
    QAccessibleInterface* caches = view->child(row(QStringLiteral("Caches")).row());
    EXPECT_EQ(caches->childCount(), 0);
    EXPECT_TRUE(caches->state().expandable);
    EXPECT_TRUE(caches->state().expanded);
    // Pressing the header closes its group, leaving only the header row.
    caches->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(list()->model()->rowCount(), 1);
    list()->setFocus();
    list()->setCurrentIndex(row(QStringLiteral("Caches")));
    // Right opens the current closed group again, giving back its two files.
    QTest::keyClick(list(), Qt::Key_Right);
    EXPECT_EQ(list()->model()->rowCount(), 3);
}

TEST_F(AppListScreenTest, ThePaneTakesNoInputWhileARemovalRuns) {
    chooseEditor({{"/u/Library/Caches/a", 1}});
    part<QPushButton>("uninstaller.files.remove")->click();
    // The alert's button is found by its exact label; pressing it starts the trash request.
    kit.desktop.alerts.press(QStringLiteral("Remove 1 files"));
    EXPECT_FALSE(part("uninstaller.files")->isEnabled());
    // Request 0 is the first trash request; finishing it and settling brings the result back to
    // the screen.
    kit.state.trasher.requests.finish(0,
                                      AppFileTrashResult{{"/u/Library/Caches/a"}, false, {}, {}});
    kit.settle();
    EXPECT_TRUE(part("uninstaller.files")->isEnabled());
}

TEST_F(AppListScreenTest, EveryButtonFitsAtBothDetailSizes) {
    // A long name and a ten-digit byte count push the widest text into the pane and its buttons.
    chooseEditor({{"/u/Library/Caches/a-file-with-a-rather-long-name", 1'234'567'890},
                  {"/u/Library/Logs/b", 1}});
    // Both sizes in one test, so a layout that fits only the default width fails.
    for (QSize size : {kDetailDefaultSize, kDetailMinimumSize}) {
        window.resize(size);
        QApplication::processEvents();
        const QRect pane = part("uninstaller.files")->rect();
        for (const char* name : {"uninstaller.files.selectAll", "uninstaller.files.deselectAll",
                                 "uninstaller.files.remove"}) {
            QWidget* button = part(name);
            // The button's rectangle in the pane's coordinates, to test it lies wholly inside the
            // pane.
            const QRect shown(button->mapTo(part("uninstaller.files"), QPoint()), button->size());
            EXPECT_TRUE(pane.contains(shown)) << name << " at " << size.width();
            // A button narrower than its size hint would cut its label.
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        }
        EXPECT_GE(part("uninstaller.files.bytes")->width(),
                  part("uninstaller.files.bytes")->sizeHint().width())
            << size.width();
    }
}

// A bundle named in bytes that are not text is read by those bytes: its icon file is shown.
TEST_F(AppListScreenTest, AnApplicationWhoseNameIsNotTextShowsItsIcon) {
    // A lone 0xE9 byte is not valid UTF-8, so the name and path cannot be read as UTF-8 text.
    const std::string bundle = kit.state.system.root() + "/Applications/Caf\xe9 Latin.app";
    InstalledApp latin = installedApp("Caf\xe9 Latin", "com.example.latin", bundle);
    latin.icon = bundle + "/Contents/Resources/Caf\xe9.png";
    sorvane::test::makeDirs(bundle + "/Contents/Resources");
    // A 64 by 64 red PNG written as the icon file; the table draws it scaled.
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    sorvane::test::writeFile(latin.icon, png.toStdString());
    kit.state.installedApps.setApps({editor, viewer, latin});
    state().loadInstalledApps();
    kit.settle();
    QApplication::processEvents();

    auto* table = part<QTableView>("uninstaller.apps.table");
    QModelIndex row;
    // Keeps the last row whose name starts with "Caf", however the name's byte was decoded.
    for (int index = 0; index < table->model()->rowCount(); ++index) {
        if (table->model()->index(index, 0).data().toString().startsWith(QLatin1String("Caf"))) {
            row = table->model()->index(index, 0);
        }
    }
    ASSERT_TRUE(row.isValid());
    const QImage shown = table->viewport()->grab().toImage();
    // The icon is 22 points square: most of it is the file's red.
    EXPECT_GT(pixelsIn(shown, table->visualRect(row), Qt::red), 22 * 22 / 2);
}

TEST_F(AppListScreenTest, TheSearchPulseRingsGrowFadeAndFollowEachOther) {
    // Expected values for the first ring's scale and opacity and the second ring's scale at given
    // elapsed times.
    const struct {
        std::optional<double> elapsed;
        double firstScale;
        double firstOpacity;
        double secondScale;
    } cases[] = {
        {std::nullopt, 1, 0.7, 1},
        {0, 1, 0.7, 1},
        {0.7, 1 + 0.8 * easeOut(0.5), 0.7 * (1 - easeOut(0.5)), 1},
        {1.4, 1, 0.7, 1 + 0.8 * easeOut(0.5)},
        {2.1, 1 + 0.8 * easeOut(0.5), 0.7 * (1 - easeOut(0.5)), 1},
    };
    // From the table: with no time or at 0 both rings rest at scale 1 and opacity 0.7; at 0.7 the
    // first ring is at easeOut(0.5) of its growth of 0.8 and its fade; at 1.4 it rests and the
    // second is there; 2.1 repeats 0.7.
    for (const auto& c : cases) {
        const auto rings = searchPulseRings(c.elapsed);
        EXPECT_NEAR(rings[0].scale, c.firstScale, 1e-9) << c.elapsed.value_or(-1);
        // value_or(-1) labels the no-time case as -1 in failure messages.
        EXPECT_NEAR(rings[0].opacity, c.firstOpacity, 1e-9) << c.elapsed.value_or(-1);
        EXPECT_NEAR(rings[1].scale, c.secondScale, 1e-9) << c.elapsed.value_or(-1);
    }
}

// The leftover screen over the window kit; its removal refuses nothing and removes for real.
class OrphanListScreenTest : public test::WidgetTest {
protected:
    OrphanListScreenTest() {
        // The reverse search looks only in the test home's caches, so leftovers are made there and
        // nowhere else.
        kit.state.locations = [this] {
            Locations locations(kit.state.system.context());
            locations.reverseSearch.paths = {caches()};
            return locations;
        };
        // The orphans section makes an OrphanListScreen, which the cast relies on.
        screen = static_cast<OrphanListScreen*>(
            makeUninstallerScreen(AppSection::orphans(), {kit.services(), host, {}}));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(screen);
        // The minimum detail size, the narrowest this screen is given.
        window.resize(kDetailMinimumSize);
        window.show();
    }
    std::string caches() const { return kit.state.system.home() + "/Library/Caches"; }
    // The list after a search that found the one leftover `name` in the caches.
    ActionListView* listOrphan(const std::string& name) {
        // Makes the leftover folder, then runs the search and settles, so the list already shows
        // it.
        sorvane::test::makeDirs(caches() + "/" + name);
        screen->viewModel().findOrphans();
        kit.settle();
        QApplication::processEvents();
        return screen->list();
    }
    QAction* action(const char* name) {
        // QPointer turns null once its action is deleted, so toolbar actions gone since are
        // skipped.
        for (const QPointer<QAction>& shown : host.toolbar) {
            if (shown && shown->objectName() == QLatin1String(name)) return shown;
        }
        ADD_FAILURE() << name;
        return nullptr;
    }

    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    QWidget window;
    OrphanListScreen* screen = nullptr;
};

TEST_F(OrphanListScreenTest, TheToolbarShowsWhatTheListAndTheChoiceAllow) {
    // The duplicates section makes no screen here.
    EXPECT_EQ(makeUninstallerScreen(AppSection::duplicates(), {kit.services(), host, {}}), nullptr);
    EXPECT_EQ(host.titles.back(), QStringLiteral("Orphaned Files (0)"));
    EXPECT_FALSE(action("uninstaller.orphans.selectAll")->isVisible());
    EXPECT_TRUE(action("uninstaller.orphans.scan")->isVisible());
    EXPECT_FALSE(action("uninstaller.orphans.remove")->isVisible());
    EXPECT_TRUE(
        window.findChild<QWidget*>(QStringLiteral("uninstaller.orphans.empty"))->isVisible());

    sorvane::test::makeDirs(caches() + "/com.old.App");
    sorvane::test::makeDirs(caches() + "/org.gone.Tool");
    // Searching shows the searching page at once; the scan finishes only at the next settle.
    action("uninstaller.orphans.scan")->trigger();
    EXPECT_TRUE(
        window.findChild<QWidget*>(QStringLiteral("uninstaller.orphans.searching"))->isVisible());
    kit.settle();
    EXPECT_EQ(host.titles.back(), QStringLiteral("Orphaned Files (2)"));
    EXPECT_EQ(action("uninstaller.orphans.selectAll")->text(), QStringLiteral("Select All"));
    action("uninstaller.orphans.selectAll")->trigger();
    // With every row chosen the same action reads "Deselect All".
    EXPECT_EQ(action("uninstaller.orphans.selectAll")->text(), QStringLiteral("Deselect All"));
    EXPECT_EQ(action("uninstaller.orphans.remove")->text(), QStringLiteral("Remove Selected (2)"));
    EXPECT_TRUE(action("uninstaller.orphans.remove")->isVisible());

    // The removal moves both to the Trash of the test's data folder.
    action("uninstaller.orphans.remove")->trigger();
    kit.desktop.alerts.press(QStringLiteral("Remove 2 items"));
    // Disabled from the confirmation until the removal finishes.
    EXPECT_FALSE(action("uninstaller.orphans.remove")->isEnabled());
    kit.settle();
    EXPECT_TRUE(
        sorvane::test::exists(kit.state.system.dir.path() + "/data/Trash/files/com.old.App"));
    EXPECT_FALSE(sorvane::test::exists(caches() + "/org.gone.Tool"));
    EXPECT_EQ(host.titles.back(), QStringLiteral("Orphaned Files (0)"));
}

TEST_F(OrphanListScreenTest, ARowRevealsItsEntryFromItsButton) {
    ActionListView* list = listOrphan("com.old.App");
    list->setFocus();
    // Making the only row current with focus shows its buttons.
    list->setCurrentIndex(list->model()->index(0, 0));
    auto* reveal = window.findChild<QAbstractButton*>(QStringLiteral("uninstaller.orphans.reveal"));
    ASSERT_TRUE(reveal->isVisible());
    EXPECT_EQ(reveal->accessibleName(), QStringLiteral("Reveal com.old.App in Finder"));
    reveal->click();
    EXPECT_EQ(kit.desktop.workspace.revealed, (Paths{caches() + "/com.old.App"}));
}

TEST_F(OrphanListScreenTest, TheRowMenusMoveToTrashIsDrawnAsADestructiveAction) {
    ActionListView* list = listOrphan("com.old.App");
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    // A context menu event sent straight to the viewport at row 0's centre, as a right click
    // gives.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    // The row's menu is a child of the screen.
    auto* menu = screen->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* trash = nullptr;
    QAction* ignore = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Move to Trash")) trash = action;
        if (action->text() == QStringLiteral("Always Ignore")) ignore = action;
    }
    ASSERT_TRUE(trash && ignore);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // The menu is drawn again under each scheme's palette, since its destructive colour
        // differs by scheme.
        menu->setPalette(designPalette(scheme));
        const QImage image = menu->grab().toImage();
        const QColor destructive = schemeColors(scheme).destructiveLabel;
        // More than 10 pixels near the destructive colour in the trash entry, none in the ignore
        // entry.
        EXPECT_GT(pixelsIn(image, menu->actionGeometry(trash), destructive), 10)
            << (scheme == ColorScheme::dark ? "dark" : "light");
        EXPECT_EQ(pixelsIn(image, menu->actionGeometry(ignore), destructive), 0)
            << (scheme == ColorScheme::dark ? "dark" : "light");
    }
    menu->close();
}

// The size column holds the widest count of every unit, not only a rounded "1 GB": a leftover of
// 60 KB was drawn from under the row's buttons with its first digit cut.
TEST(FileListDelegateTest, TheSizeColumnHoldsEveryByteCountWhole) {
    const FileListDelegate delegate(Qt::red, 1);
    const QFont font = QApplication::font();
    // The column widths for a 600 by 44 row, against which each formatted count is measured.
    const FileRowGeometry row =
        delegate.fileRowGeometry(QRect(0, 0, 600, 44), font, Qt::LeftToRight);
    const QFontMetricsF metrics(font);
    for (const int64_t bytes :
         {int64_t{999}, int64_t{60'000}, int64_t{999'499}, int64_t{888'849'999},
          int64_t{999'949'999}, int64_t{999'994'999'999}, int64_t{999'994'999'999'999}}) {
        const QString text = QString::fromStdString(formatByteCount(bytes));
        // Each formatted count fits the size column's width in the application font.
        EXPECT_LE(metrics.horizontalAdvance(text), row.size.width()) << text.toStdString();
        // The row's buttons end before the size column starts, so they do not cover its text.
        EXPECT_LE(row.actions.right(), row.size.left()) << text.toStdString();
    }
}

TEST(FileListDelegateTest, ARowLeavesItsButtonsRoomEmptyWhileTheyDoNotShow) {
    // A path that took the room of the buttons on the rows without them grew and shrank as the
    // pointer moved across the rows; the buttons stand in every row, only transparent.
    QStandardItemModel model;
    auto* file = new QStandardItem(QStringLiteral("com.example.editor.ShipIt"));
    file->setData(QStringLiteral("/Users/jane/Library/Caches/com.example.editor.ShipIt/Installer/"
                                 "Packages/Update/Payload/Contents/Resources"),
                  FileListRole::path);
    // The size is stored as text, as the delegate paints it.
    file->setData(QStringLiteral("12.8 MB"), FileListRole::size);
    file->setData(Qt::Checked, Qt::CheckStateRole);
    model.appendRow(file);
    // Both painting directions are tried: the buttons' room moves with the direction, and must
    // stay empty in each.
    const FileListDelegate delegate(Qt::red, 2);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 600, 44);
        option.direction = direction;
        option.font = QApplication::font();
        option.palette = designPalette(ColorScheme::light);
        option.state = QStyle::State_Enabled;
        // Starts fully transparent, so any pixel with alpha above 0 is ink from the delegate.
        QImage row(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        row.fill(Qt::transparent);
        {
            // The painter ends with the block, before the pixels are read.
            QPainter painter(&row);
            painter.setLayoutDirection(direction);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        // The same geometry the delegate used to paint, to find the text and button areas.
        const FileRowGeometry g = delegate.fileRowGeometry(option.rect, option.font, direction);
        const auto inked = [&row](const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    count += qAlpha(row.pixel(x, y)) > 0;
            }
            return count;
        };
        // The path text is drawn, yet none of it reaches into the buttons' room even though it is
        // long enough to fill it.
        EXPECT_GT(inked(g.text.toRect()), 0);
        EXPECT_EQ(inked(g.actions), 0);
    }
}

}  // namespace
}  // namespace sorvane::ui

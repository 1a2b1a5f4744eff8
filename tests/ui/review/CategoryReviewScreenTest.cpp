/*
 * Widget tests for the category review screen over one category's scanned items. SetUp rescans the
 * category, finishes the fake scan with three items (a selected file, an unselected one whose path
 * holds markup-like text, and a managed action with no path), lets the app state settle, then
 * builds the screen inside a plain parent widget at the default detail size. Helpers find parts by
 * object name, find a row by its item's name, click at the centre of a row rectangle and raise a
 * row's context menu by sending the event directly. The tests cover header, count and filter text,
 * row clicks in both layout directions, tooltips, the context menu, removal, accessibility and the
 * keyboard; one plain test checks the arithmetic of layoutCleanupRow.
 */
#include "ui/review/CategoryReviewScreen.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <chrono>

#include "cleanup/ExclusionList.h"
#include "support/QtPrinting.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/design/ActivityIndicator.h"
#include "ui/design/EmptyStateView.h"
#include "ui/kit/DetailSizes.h"
#include "ui/review/CleanupItemList.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using namespace std::chrono_literals;
// The rescan, the items and the view model all use this one category.
constexpr auto kCategory = CleaningCategory::xcodeJunk;

class CategoryReviewScreenTest : public test::WidgetTest {
protected:
    void SetUp() override {
        test::WidgetTest::SetUp();
        const std::string home = kit.state.system.home();
        const Date now = kit.state.system.clock.now();
        // DerivedData is 5 GB and selected, Archives is 2 GB and unselected, and the managed
        // action is 1000 bytes and selected. That yields "3 items · 7 GB found" and "2 selected ·
        // 5 GB" in the first test.
        items = {
            CleanableItem::make("DerivedData", home + "/Library/Developer/Xcode/DerivedData",
                                5'000'000'000, kCategory, true, now - 3h),
            // Outside text that looks like markup.
            CleanableItem::make("Archives", home + "/Library/Developer/Xcode/A & <b>B</b>",
                                2'000'000'000, kCategory, false, now - 90 * 24h),
            CleanableItem::make("Unavailable simulators", "", 1'000, kCategory, true),
        };
        // The scan must be started through the app state so that scans.last() exists to finish;
        // each settle lets the queued work run before the next step.
        kit.services().appState().rescanCategory(kCategory);
        kit.settle();
        kit.state.scanner.finishScan(kit.state.scanner.scans.last(), items);
        kit.settle();
        // In the detail column, as the window shows it.
        window = std::make_unique<QWidget>();
        // The screen is a child of the window, which owns it, so the raw pointer stays valid until
        // TearDown resets the window.
        screen = new CategoryReviewScreen(host,
                                          std::make_unique<CategoryReviewViewModel>(
                                              kCategory, kit.services().appState(),
                                              kit.services().context(), kit.desktop.services()),
                                          window.get());
        // The screen is sized as well as the window, because nothing in the plain parent lays the
        // screen out.
        screen->resize(kDetailDefaultSize);
        window->resize(kDetailDefaultSize);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // Resetting the window deletes the screen with it, before the base TearDown runs.
        window.reset();
        test::WidgetTest::TearDown();
    }
    template <class T = QWidget>
    T* part(const char* name) {
        T* found = screen->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) { return part<QLabel>(name)->text(); }
    CleanupItemList* list() { return part<CleanupItemList>("review.list"); }
    // Searched by name, because the row order follows the current sort. A missing name records a
    // failure and returns -1.
    int rowNamed(const std::string& name) {
        for (int row = 0; row < list()->itemModel().rowCount(); ++row) {
            if (list()->itemModel().item(row).name == name) return row;
        }
        ADD_FAILURE() << "no row " << name;
        return -1;
    }
    void click(const QRectF& target) {
        // The target is a rectangle from rowGeometry, taken in the viewport's coordinates, and the
        // click lands on its centre.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, target.center().toPoint());
    }
    // The context menu a right click on the row opens, or null.
    QMenu* rightClick(int row) {
        const QPoint at = list()->visualRect(list()->itemModel().index(row)).center();
        // A context-menu event is built and sent synchronously, with its global position mapped
        // from the viewport. The menu is then found by object name, so a row that opens no menu
        // yields null.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list()->viewport(), &event);
        return screen->findChild<QMenu*>(QStringLiteral("review.rowMenu"));
    }
    QStringList entries(QMenu* menu) {
        QStringList titles;
        for (QAction* action : menu->actions()) {
            // Separators become an em dash, so the expected list shows where they fall.
            titles << (action->isSeparator() ? QStringLiteral("—") : action->text());
        }
        return titles;
    }
    QAction* entry(QMenu* menu, const QString& title) {
        for (QAction* action : menu->actions()) {
            if (action->text() == title) return action;
        }
        ADD_FAILURE() << "no entry " << title.toStdString();
        return nullptr;
    }

    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    std::vector<CleanableItem> items;
    std::unique_ptr<QWidget> window;
    CategoryReviewScreen* screen = nullptr;
};

TEST_F(CategoryReviewScreenTest, ShowsTheCategoryAndItsFilteredItems) {
    EXPECT_EQ(host.titles, std::vector<QString>{QStringLiteral("Xcode Junk")});
    EXPECT_EQ(text("review.header.title"), QStringLiteral("Xcode Junk"));
    EXPECT_EQ(text("review.header.found"), QStringLiteral("3 items · 7 GB found"));
    EXPECT_EQ(part<QPushButton>("review.header.scan")->text(), QStringLiteral("Rescan"));
    EXPECT_FALSE(part("review.progress")->isVisible());
    EXPECT_EQ(part<QStackedWidget>("review.content")->currentWidget(), part("review.list.page"));
    EXPECT_EQ(text("review.counts"), QStringLiteral("3 of 3 items shown"));
    EXPECT_EQ(text("review.footer.selected"), QStringLiteral("2 selected · 5 GB"));
    EXPECT_FALSE(part("review.search.clear")->isVisible());

    // Typing filters; the clear button clears the query only.
    part<QComboBox>("review.order")->activated(3);
    // "xcode" matches the two paths under the Xcode folder but not the managed action, which has
    // no path. So 2 of 3 rows show, and the hidden one is selected, hence the note about 1 hidden
    // selected item.
    QTest::keyClicks(part<QLineEdit>("review.search"), QStringLiteral("xcode"));
    EXPECT_EQ(text("review.counts"), QStringLiteral("2 of 3 items shown"));
    EXPECT_EQ(text("review.footer.note"),
              QStringLiteral("Includes 1 selected items hidden by filters."));
    ASSERT_TRUE(part("review.search.clear")->isVisible());
    QTest::mouseClick(part<QAbstractButton>("review.search.clear"), Qt::LeftButton);
    EXPECT_EQ(part<QLineEdit>("review.search")->text(), QString());
    EXPECT_EQ(part<QComboBox>("review.order")->currentText(), QStringLiteral("Name"));
    EXPECT_EQ(text("review.counts"), QStringLiteral("3 of 3 items shown"));

    // Nothing passes: "No matching files", whose action resets every filter.
    part<QComboBox>("review.size")->activated(3);
    auto* listStack = part("review.list.page")->findChild<QStackedWidget*>();
    ASSERT_NE(listStack, nullptr);
    EXPECT_EQ(listStack->currentWidget(), part("review.noMatches"));
    EXPECT_EQ(part<QPushButton>("review.selectVisible")->text(),
              QStringLiteral("Deselect visible"));
    EXPECT_FALSE(part<QPushButton>("review.selectVisible")->isEnabled());
    // The empty state's action resets every filter, including the order, which returns to "Largest
    // first" rather than the "Name" chosen earlier.
    QTest::mouseClick(part<EmptyStateView>("review.noMatches")->actionButton(), Qt::LeftButton);
    EXPECT_EQ(listStack->currentWidget(), list());
    EXPECT_EQ(part<QComboBox>("review.size")->currentText(), QStringLiteral("Any size"));
    EXPECT_EQ(part<QComboBox>("review.order")->currentText(), QStringLiteral("Largest first"));
}

TEST_F(CategoryReviewScreenTest, TheRowsCheckBoxAndRevealButtonActOnTheirItem) {
    const int archives = rowNamed("Archives");
    ASSERT_EQ(list()->itemModel().data(list()->itemModel().index(archives), Qt::CheckStateRole),
              Qt::Unchecked);
    // A click on the check box toggles the selection in the app state. Adding Archives' 2 GB to
    // the selected 5 GB gives "3 selected · 7 GB".
    click(list()->rowGeometry(archives).checkbox);
    EXPECT_TRUE(kit.services().appState().isItemSelected(items[1]));
    EXPECT_EQ(text("review.footer.selected"), QStringLiteral("3 selected · 7 GB"));
    click(list()->rowGeometry(archives).checkbox);
    EXPECT_FALSE(kit.services().appState().isItemSelected(items[1]));
    // A click elsewhere on the row changes nothing.
    click(list()->rowGeometry(archives).name);
    EXPECT_FALSE(kit.services().appState().isItemSelected(items[1]));

    // The reveal rectangle asks the workspace fake to reveal the item's stored path.
    click(list()->rowGeometry(archives).reveal);
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{items[1].path});
    // The managed action has no reveal button.
    EXPECT_TRUE(list()->rowGeometry(rowNamed("Unavailable simulators")).reveal.isEmpty());
}

TEST_F(CategoryReviewScreenTest, RightToLeftTheRowReadsFromTheRightAndClicksFollow) {
    // The layout direction applies to the whole application, so it is set back at the end for the
    // tests that follow.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const int archives = rowNamed("Archives");
    // The geometry is read after the direction changes, so it is the mirrored one.
    const CleanupRowGeometry row = list()->rowGeometry(archives);
    const QRect whole = list()->visualRect(list()->itemModel().index(archives));
    // The check box at the right end, the size and the reveal button at the left one.
    EXPECT_GT(row.checkbox.left(), whole.center().x());
    EXPECT_LT(row.reveal.right(), whole.center().x());
    EXPECT_LT(row.size.right(), row.name.left());
    click(row.checkbox);
    EXPECT_TRUE(kit.services().appState().isItemSelected(items[1]));
    click(row.reveal);
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{items[1].path});
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(CategoryReviewScreenTest, ToolTipsShowThePathAsItIsStored) {
    const CleanupRowGeometry g = list()->rowGeometry(rowNamed("Archives"));
    const auto tipAt = [&](QPointF at) {
        // The help event goes straight to the viewport, and QToolTip::text returns what the view
        // chose to show there.
        QHelpEvent event(QEvent::ToolTip, at.toPoint(),
                         list()->viewport()->mapToGlobal(at.toPoint()));
        QCoreApplication::sendEvent(list()->viewport(), &event);
        return QToolTip::text();
    };
    // The tooltip's text, its lines joined again: a path breaks after a "/", a sentence at a space.
    const auto shown = [](const QString& tip) {
        QTextDocument document;
        document.setHtml(tip);
        QString text;
        for (const QString& line : document.toPlainText().split(QLatin1Char('\n'))) {
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('/'))) text += QLatin1Char(' ');
            text += line;
        }
        return text;
    };
    // The height of the tooltip the pointer brings up, as the toolkit lays it out.
    const auto tipHeight = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The toolkit's tooltip window is found among the top-level widgets by its object
            // name.
            if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible()) {
                return top->height();
            }
        }
        ADD_FAILURE() << "no tooltip shown";
        return 0;
    };
    // A one-letter tip gives the height of a single line to compare against.
    QToolTip::showText(list()->viewport()->mapToGlobal(QPoint()), QStringLiteral("x"),
                       list()->viewport());
    const int oneLine = tipHeight();
    // A path of some sixty letters is shown on one line, not wrapped into a narrow column.
    ASSERT_GE(items[1].path.size(), 55u);
    EXPECT_EQ(shown(tipAt(g.path.center())), QString::fromStdString(items[1].path));
    EXPECT_EQ(tipHeight(), oneLine);
    EXPECT_EQ(shown(tipAt(g.reveal.center())), QStringLiteral("Reveal in Finder"));
    EXPECT_EQ(tipHeight(), oneLine);
    EXPECT_EQ(
        shown(tipAt(g.badge.center())),
        QStringLiteral("Personal data or an optional cleanup action. Left unselected by default."));
    QToolTip::hideText();
}

TEST_F(CategoryReviewScreenTest, TheContextMenuOffersWhatTheRowsKindAllows) {
    // The managed action offers no context menu at all.
    EXPECT_EQ(rightClick(rowNamed("Unavailable simulators")), nullptr);

    QMenu* menu = rightClick(rowNamed("DerivedData"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(menu),
              QStringList({"Reveal in Finder", "Copy path", "—", "Always exclude from cleanup"}));
    entry(menu, QStringLiteral("Copy path"))->trigger();
    EXPECT_EQ(kit.desktop.clipboard.copied,
              std::vector<QString>{QString::fromStdString(items[0].path)});
    entry(menu, QStringLiteral("Reveal in Finder"))->trigger();
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{items[0].path});
    // The menu is a child of the screen, so it is deleted to keep the next findChild from
    // returning this old one.
    delete menu;

    // Excluding takes the row off the list and puts its path on the exclusion list.
    menu = rightClick(rowNamed("DerivedData"));
    entry(menu, QStringLiteral("Always exclude from cleanup"))->trigger();
    delete menu;
    // The exclusion is written to the excludedPaths setting in the kit's defaults. The header
    // drops to Archives' 2 GB plus the managed action's 1000 bytes.
    EXPECT_EQ(settings::excludedPaths.read(kit.state.system.defaults),
              std::vector<std::string>{items[0].path});
    EXPECT_EQ(list()->itemModel().rowCount(), 2);
    EXPECT_EQ(text("review.header.found"), QStringLiteral("2 items · 2 GB found"));

    // While a scan runs the whole list is disabled: no check box, no menu.
    kit.services().appState().rescanCategory(CleaningCategory::userCache);
    kit.settle();
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_EQ(text("review.progress.text"), QStringLiteral("Scanning User Cache…"));
    // The scanning line turns the small spinner, not a bar.
    EXPECT_NE(part("review.progress")->findChild<ActivityIndicator*>(), nullptr);
    EXPECT_EQ(part("review.progress")->findChild<QProgressBar*>(), nullptr);
    // While disabled, a row gives no menu, and a click on its check box leaves the selection
    // unchanged.
    EXPECT_EQ(rightClick(rowNamed("Archives")), nullptr);
    click(list()->rowGeometry(rowNamed("Archives")).checkbox);
    EXPECT_FALSE(kit.services().appState().isItemSelected(items[1]));
}

TEST_F(CategoryReviewScreenTest, ReviewRemovalAsksFirstWithTheSelectedItems) {
    // The alert's first button names the selected count: DerivedData and the managed action make
    // 2.
    QTest::mouseClick(part<QPushButton>("review.footer.reviewRemoval"), Qt::LeftButton);
    const auto* dialog = kit.desktop.alerts.latestOpen();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->request.buttons[0].title, QStringLiteral("Permanently remove 2 items"));
    kit.desktop.alerts.press(QStringLiteral("Permanently remove 2 items"));
    kit.settle();
    // Pressing the button starts exactly one clean with both selected items; the fake never
    // finishes it, so the controls stay disabled.
    ASSERT_EQ(kit.state.cleaner.cleans.count(), 1u);
    EXPECT_EQ(kit.state.cleaner.cleans[0].items.size(), 2u);
    // The cleanup runs: everything that starts work or changes the selection waits.
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_FALSE(part<QPushButton>("review.footer.reviewRemoval")->isEnabled());
    EXPECT_FALSE(part<QPushButton>("review.header.scan")->isEnabled());
}

TEST_F(CategoryReviewScreenTest, RowsAreReadByAssistiveTechnology) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(view, nullptr);
    // One accessible child per row. Row 0 is DerivedData, the largest item, which is selected, so
    // it reads as checked.
    EXPECT_EQ(view->childCount(), 3);
    QAccessibleInterface* first = view->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("DerivedData"));
    EXPECT_TRUE(first->state().checkable);
    EXPECT_TRUE(first->state().checked);
    EXPECT_EQ(part<QLineEdit>("review.search")->accessibleName(),
              QStringLiteral("Filter cleanup files"));
    EXPECT_EQ(part<QAbstractButton>("review.search.clear")->accessibleName(),
              QStringLiteral("Clear search"));

    // The row's Toggle, its check box and its reveal button act on its own item.
    QAccessibleInterface* archives = view->child(rowNamed("Archives"));
    // The Archives row exposes two children, its check box and its reveal button.
    ASSERT_EQ(archives->childCount(), 2);
    EXPECT_EQ(archives->child(0)->text(QAccessible::Name), QStringLiteral("Select Archives"));
    EXPECT_EQ(archives->child(1)->text(QAccessible::Name),
              QStringLiteral("Reveal Archives in Finder"));
    // The row's own toggle and its check box's toggle act on the same selection, switching it on
    // and then off again.
    archives->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(kit.services().appState().isItemSelected(items[1]));
    archives->child(0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(kit.services().appState().isItemSelected(items[1]));
    archives->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{items[1].path});
    // The managed action has its check box only.
    QAccessibleInterface* managed = view->child(rowNamed("Unavailable simulators"));
    // With no path, the managed row has only its check box and offers only the toggle action.
    EXPECT_EQ(managed->childCount(), 1);
    EXPECT_EQ(managed->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::toggleAction()});
}

TEST_F(CategoryReviewScreenTest, SpaceAndReturnActOnTheRowLastClicked) {
    const int archives = rowNamed("Archives");
    list()->setFocus();
    // The current index is DerivedData, but the click on Archives' check box makes Archives the
    // row that Space and Return then act on.
    list()->setCurrentIndex(list()->itemModel().index(rowNamed("DerivedData")));
    click(list()->rowGeometry(archives).checkbox);
    ASSERT_TRUE(kit.services().appState().isItemSelected(items[1]));
    QTest::keyClick(list(), Qt::Key_Space);
    // Space toggled Archives back off and left DerivedData, the current index, selected.
    EXPECT_FALSE(kit.services().appState().isItemSelected(items[1]));
    EXPECT_TRUE(kit.services().appState().isItemSelected(items[0]));
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{items[1].path});
}

TEST(CleanupRowGeometryTest, TheSizeKeepsItsColumnAndTheTextTakesTheRest) {
    // Worked example, file with a date: the size ends at 700−28−20−12 = 640, and the text ends at
    // 640−85−12−78−36 = 429.
    const QRectF row(0, 0, 700, 51);
    const struct {
        const char* label;
        CleanupRowShape shape;
        qreal sizeRight;
        qreal textRight;
    } cases[] = {
        // inset 28; reveal 20; size 85; date 78; badge 50; spacing 12; gap 12 + 2 × 12.
        {"file with a date",
         {std::nullopt, true, true},
         700 - 28 - 20 - 12,
         700 - 28 - 20 - 12 - 85 - 12 - 78 - 36},
        {"file without a date",
         {std::nullopt, false, true},
         700 - 28 - 20 - 12,
         700 - 28 - 20 - 12 - 85 - 36},
        {"managed action", {std::nullopt, false, false}, 700 - 28, 700 - 28 - 85 - 36},
        {"with a badge",
         {50.0, true, true},
         700 - 28 - 20 - 12,
         700 - 28 - 20 - 12 - 85 - 12 - 78 - 12 - 50 - 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case is laid out in the same 700 by 51 row; only the shape changes.
        const CleanupRowGeometry g = layoutCleanupRow(row, c.shape, 16, 13, 15, 19);
        EXPECT_DOUBLE_EQ(g.size.right(), c.sizeRight);
        EXPECT_DOUBLE_EQ(g.size.width(), 85);
        EXPECT_DOUBLE_EQ(g.name.right(), c.textRight);
        // The name's left edge is the same, 28+15+12+25+12 = 92, in every case, whatever the
        // shape.
        EXPECT_DOUBLE_EQ(g.name.left(), 28 + 15 + 12 + 25 + 12);
        EXPECT_EQ(g.reveal.isEmpty(), !c.shape.hasReveal);
        EXPECT_EQ(g.date.isEmpty(), !c.shape.hasDate);
        // The path line must end at least 9 above the row's bottom.
        EXPECT_LE(g.path.bottom(), row.bottom() - 9);
    }
    // A row too narrow for its text gives the text no width, never a negative one.
    EXPECT_DOUBLE_EQ(
        layoutCleanupRow(QRectF(0, 0, 200, 51), {50.0, true, true}, 16, 13, 15, 19).name.width(),
        0);
}

}  // namespace
}  // namespace sorvane::ui

/*
 * Exercises the duplicate finder screen through the widgets it names, mouse clicks on list rows,
 * the accessibility tree and the keyboard. The fixture builds the screen over a view model that
 * shares the kit's desktop services and a fake finder, then sizes and shows it. Each test starts a
 * scan either through the folder chooser or directly on the view model, and completes scan 0 with
 * a result built here. It then checks what the screen shows, the selected file IDs, the alert text
 * or the revealed paths.
 */
#include "ui/duplicates/DuplicateFinderScreen.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "support/FakeDuplicateFinder.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// Builds `groups` groups, each with digest "d<g>" and two 1000-byte files "/f/<g>-0" and
// "/f/<g>-1". For example, 2 gives four files. In the list, row 1 (file -0) is the kept copy and
// row 2 (file -1) is its copy.
DuplicateScanResult resultWithGroups(int groups) {
    DuplicateScanResult result;
    result.folder = "/f";
    for (int g = 0; g < groups; ++g) {
        DuplicateGroup group{"d" + std::to_string(g), {}};
        for (int i = 0; i < 2; ++i) {
            DuplicateFile file;
            file.url = "/f/" + std::to_string(g) + "-" + std::to_string(i);
            file.size = 1000;
            group.files.push_back(file);
        }
        result.groups.push_back(group);
    }
    return result;
}

class DuplicateFinderScreenTest : public test::WidgetTest {
protected:
    // The screen is shown here because `isVisible` is false for every part of an unshown widget,
    // so the visibility checks would mean nothing otherwise.
    DuplicateFinderScreenTest() {
        screen->resize(kDetailMinimumSize);
        screen->show();
    }
    template <class T = QWidget>
    T* part(const char* name) {
        // A missing object name is reported with that name, but null is still returned to the
        // caller.
        T* found = screen->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // With no offset the click lands at the row's centre; otherwise it lands at top-left plus
    // offset. An explicit (0,0) offset is a null point, so it also clicks the centre.
    void clickRow(int row, QPoint offset = {}) {
        auto* list = part<QListView>("duplicates.groups");
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        const QPoint at = offset.isNull() ? rect.center() : rect.topLeft() + offset;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    ::sorvane::test::WindowTestKit kit;
    // Declared before `screen`, so the finder, kit and host are built before the screen and
    // destroyed after it.
    std::shared_ptr<::sorvane::test::FakeDuplicateFinder> finder =
        std::make_shared<::sorvane::test::FakeDuplicateFinder>();
    ::sorvane::test::RecordingScreenHost host;
    std::unique_ptr<DuplicateFinderScreen> screen = std::make_unique<DuplicateFinderScreen>(
        host, std::make_unique<DuplicateFinderViewModel>(kit.desktop.services(), finder));
};

TEST_F(DuplicateFinderScreenTest, TheHeaderOffersCancelOnlyWhileScanningAndLeavingStopsTheScan) {
    EXPECT_FALSE(part<QPushButton>("duplicates.cancel")->isVisible());
    QTest::mouseClick(part<QPushButton>("duplicates.idle.choose"), Qt::LeftButton);
    kit.desktop.folderChooser.answer({"/f"});
    EXPECT_TRUE(part<QPushButton>("duplicates.cancel")->isVisible());
    EXPECT_FALSE(part<QPushButton>("duplicates.chooseFolder")->isVisible());
    EXPECT_FALSE(part<QWidget>("duplicates.selection")->isVisible());

    // Hiding the shown screen, without destroying it, is enough to cancel the running job.
    screen->hide();
    EXPECT_TRUE(finder->scans[0].job->cancelled);
}

TEST_F(DuplicateFinderScreenTest, ClickingACopySelectsItAndTheKeptCopyNever) {
    screen->viewModel().startScan("/f");
    finder->scans.finish(0, resultWithGroups(2));
    auto* move = part<QPushButton>("duplicates.selection.moveToTrash");
    EXPECT_EQ(part<QLabel>("duplicates.selection.title")->text(),
              QStringLiteral("Nothing selected"));
    EXPECT_FALSE(move->isEnabled());
    EXPECT_FALSE(part<QPushButton>("duplicates.selection.clear")->isVisible());

    // Row 0 is the group's header, so these clicks reach the group's first and second files.
    clickRow(1);  // the kept copy
    EXPECT_TRUE(screen->viewModel().selectedIDs().empty());
    clickRow(2);  // its copy
    EXPECT_EQ(screen->viewModel().selectedIDs(), (std::set<std::string>{"/f/0-1"}));
    EXPECT_EQ(part<QLabel>("duplicates.selection.title")->text(), QStringLiteral("1 selected"));
    EXPECT_TRUE(move->isEnabled());
    EXPECT_TRUE(part<QPushButton>("duplicates.selection.clear")->isVisible());

    // One selected file of 1000 bytes reads as "1 KB" in the confirmation.
    QTest::mouseClick(move, Qt::LeftButton);
    ASSERT_NE(kit.desktop.alerts.latestOpen(), nullptr);
    EXPECT_EQ(kit.desktop.alerts.latestOpen()->request.message,
              QStringLiteral("1 files totaling 1 KB will be moved to Trash. The protected copy "
                             "in every group stays in place."));
}

// A group's header and its files as assistive technology and the keyboard reach them: every
// control painted in a row is an element of the row with the action a click does.
TEST_F(DuplicateFinderScreenTest, EveryControlOfARowWorksByItsActionAndByKey) {
    screen->viewModel().startScan("/f");
    finder->scans.finish(0, resultWithGroups(1));
    auto* list = part<QListView>("duplicates.groups");
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    const auto names = [](QAccessibleInterface* row) {
        QStringList found;
        for (int i = 0; i < row->childCount(); ++i) found << row->child(i)->text(QAccessible::Name);
        return found;
    };
    const auto act = [](QAccessibleInterface* element, const QString& action) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->actionInterface()->actionNames().contains(action));
        element->actionInterface()->doAction(action);
    };
    // Child rows follow list rows: 0 is the header, 1 the kept copy (reveal only), and 2 the copy
    // (select and reveal).
    QAccessibleInterface* header = view->child(0);
    EXPECT_EQ(names(header), QStringList({"Select copies", "Collapse duplicate group"}));
    EXPECT_TRUE(header->state().expanded);
    EXPECT_EQ(names(view->child(1)), QStringList{"Reveal 0-0 in Finder"});
    EXPECT_EQ(names(view->child(2)), QStringList({"Select 0-1", "Reveal 0-1 in Finder"}));

    // Pressing "Select copies" selects every file but the kept one and renames the button "Clear".
    act(header->child(0), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(screen->viewModel().selectedIDs(), (std::set<std::string>{"/f/0-1"}));
    EXPECT_EQ(header->child(0)->text(QAccessible::Name), QStringLiteral("Clear"));
    act(view->child(2)->child(0), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(screen->viewModel().selectedIDs().empty());
    act(view->child(1)->child(0), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{"/f/0-0"});
    // Collapsing hides both file rows, leaving only the header.
    act(header->child(1), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(header->child(1)->text(QAccessible::Name), QStringLiteral("Expand duplicate group"));
    EXPECT_FALSE(header->state().expanded);

    // The keyboard, on the header: Right opens, Space selects the copies, Left closes; on a
    // copy, Space flips it and Return reveals it.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(list->model()->rowCount(), 3);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(screen->viewModel().selectedIDs(), (std::set<std::string>{"/f/0-1"}));
    // Two Downs move from the header past the kept copy to the copy, so Space unselects "/f/0-1".
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(screen->viewModel().selectedIDs().empty());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(kit.desktop.workspace.revealed, (std::vector<std::string>{"/f/0-0", "/f/0-1"}));
    // Back on the header, Return collapses the open group from 3 rows to 1.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(list->model()->rowCount(), 1);
}

TEST_F(DuplicateFinderScreenTest, TwentyThousandGroupsAreRowsOfOneListWithoutWidgets) {
    screen->viewModel().startScan("/f");
    finder->scans.finish(0, resultWithGroups(20'000));
    auto* list = part<QListView>("duplicates.groups");
    // Each of the three open groups adds its two file rows after the 20,000 headers.
    EXPECT_EQ(list->model()->rowCount(), 20'000 + 3 * 2);  // three groups open
    // No push buttons under the list shows the rows are painted, not built from child widgets.
    EXPECT_TRUE(list->findChildren<QPushButton*>().empty());
    EXPECT_EQ(part<QLabel>("duplicates.summary.groups")->text(), QStringLiteral("20,000"));
}

}  // namespace
}  // namespace sorvane::ui

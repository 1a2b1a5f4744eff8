// A painted list's rows and the controls painted in them, as the keyboard and assistive technology
// reach them.

#include "ui/kit/RowPartList.h"

#include <QAccessible>
#include <QStandardItemModel>
#include <QTest>

#include "support/QtPrinting.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

enum Part { check, open, disclosure };

// Every row: a check box keyed Space ("Select <text>") and a button keyed Return ("Open <text>");
// a row whose text starts with "group" also opens and closes as a whole (an unnamed disclosure).
// The check box of "locked" is disabled.
class PartsList final : public RowPartList {
public:
    // Parts are rebuilt on every call from the live checked and expanded sets, so a test that
    // changes those sets is seen at once, with no signal to the list. The rects are in viewport
    // coordinates taken from visualRect: the check box sits at the row's top-left, and the
    // button's left edge is 16 pixels in from the row's right edge.
    std::vector<RowPart> rowParts(const QModelIndex& index) const override {
        const QString text = index.data().toString();
        const QRect row = visualRect(index);
        // The order of parts is relied on: check box first and button second. This gives the
        // accessible row its child order (0, then 1) and its action order (toggle, then press).
        std::vector<RowPart> parts{
            {RowPart::Kind::checkBox, "Select " + text, QRect(row.topLeft(), QSize(16, 16)),
             checked.contains(text), text != QLatin1String("locked"), RowPart::Key::space, check},
            {RowPart::Kind::button, "Open " + text, QRect(row.right() - 16, row.top(), 16, 16),
             false, true, RowPart::Key::enter, open},
        };
        // The disclosure has no name and covers the whole row. The tests expect it to add no
        // accessible child but to make the row expandable.
        if (text.startsWith(QLatin1String("group"))) {
            parts.push_back({RowPart::Kind::disclosure,
                             {},
                             row,
                             expanded.contains(text),
                             true,
                             RowPart::Key::none,
                             disclosure});
        }
        return parts;
    }
    // This only records the press; the checked and expanded sets are never changed here, so the
    // state reported afterwards stays exactly as the test set it.
    void pressRowPart(const QModelIndex& index, const RowPart& part) override {
        pressed.push_back({index.data().toString(), Part(part.id)});
    }

    QSet<QString> checked;
    QSet<QString> expanded;
    // Entries appear in arrival order as (row text, part). Part(part.id) casts back the id each
    // part was given in rowParts.
    std::vector<std::pair<QString, Part>> pressed;
};

class RowPartListTest : public test::WidgetTest {
protected:
    void SetUp() override {
        test::WidgetTest::SetUp();
        for (const char* text : {"alpha", "group", "locked"}) {
            model.appendRow(new QStandardItem(QString::fromLatin1(text)));
        }
        list.setModel(&model);
        list.resize(300, 200);
        list.show();
        // Running the event loop once lets the shown list lay out its rows, so visualRect returns
        // real rects before the tests query parts.
        QCoreApplication::processEvents();
    }
    QModelIndex row(int at) { return model.index(at, 0); }
    // The tests rely on child number at of the list's interface being the element for model row
    // at.
    QAccessibleInterface* element(int at) {
        return QAccessible::queryAccessibleInterface(&list)->child(at);
    }
    void press(QAccessibleInterface* element, const QString& action) {
        ASSERT_NE(element, nullptr);
        // If the action is missing, the streamed name says which element lacked it.
        ASSERT_TRUE(element->actionInterface()->actionNames().contains(action))
            << element->text(QAccessible::Name).toStdString();
        element->actionInterface()->doAction(action);
    }
    using Pressed = std::vector<std::pair<QString, Part>>;

    QStandardItemModel model;
    PartsList list;
};

TEST_F(RowPartListTest, RowsAreListItemsAndTheirNamedPartsAreTheirChildren) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::List);
    ASSERT_NE(view->tableInterface(), nullptr);
    EXPECT_EQ(view->tableInterface()->rowCount(), 3);
    // The table view and the child view must hand out the very same interface pointer for a row.
    EXPECT_EQ(view->tableInterface()->cellAt(1, 0), element(1));

    // Set after the list is built; the checked state is read live, so alpha reports checked
    // without a repaint.
    list.checked = {"alpha"};
    QAccessibleInterface* alpha = element(0);
    EXPECT_EQ(alpha->role(), QAccessible::ListItem);
    EXPECT_EQ(alpha->text(QAccessible::Name), QStringLiteral("alpha"));
    EXPECT_TRUE(alpha->state().checkable);
    EXPECT_TRUE(alpha->state().checked);
    EXPECT_FALSE(alpha->state().expandable);
    // The row's toggle comes from its Space-keyed check box and its press from its Return-keyed
    // button, in part order.
    EXPECT_EQ(alpha->actionInterface()->actionNames(),
              QStringList({QAccessibleActionInterface::toggleAction(),
                           QAccessibleActionInterface::pressAction()}));
    ASSERT_EQ(alpha->childCount(), 2);
    EXPECT_EQ(alpha->child(0)->role(), QAccessible::CheckBox);
    EXPECT_EQ(alpha->child(0)->text(QAccessible::Name), QStringLiteral("Select alpha"));
    EXPECT_TRUE(alpha->child(0)->state().checked);
    EXPECT_EQ(alpha->child(1)->role(), QAccessible::Button);
    EXPECT_EQ(alpha->child(1)->text(QAccessible::Name), QStringLiteral("Open alpha"));
    EXPECT_EQ(alpha->child(1)->parent(), alpha);
    // The expected rect is the part's viewport rect mapped to global coordinates, keeping its
    // 16x16 size.
    const QRect button = list.rowParts(row(0))[1].rect;
    EXPECT_EQ(alpha->child(1)->rect(),
              QRect(list.viewport()->mapToGlobal(button.topLeft()), button.size()));

    // The unnamed disclosure is the row itself: no child, but the row opens and closes.
    QAccessibleInterface* group = element(1);
    EXPECT_EQ(group->childCount(), 2);
    EXPECT_TRUE(group->state().expandable);
    EXPECT_FALSE(group->state().expanded);
}

TEST_F(RowPartListTest, ActionsActOnTheirRowAndPartAndMakeTheRowCurrent) {
    // A row-level action is routed to the matching part: toggle goes to check and press goes to
    // open. Hence group's two entries come before alpha's.
    press(element(1), QAccessibleActionInterface::toggleAction());
    press(element(1), QAccessibleActionInterface::pressAction());
    press(element(0)->child(1), QAccessibleActionInterface::pressAction());
    press(element(0)->child(0), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list.pressed,
              Pressed({{"group", check}, {"group", open}, {"alpha", open}, {"alpha", check}}));
    // The last action touched alpha, so row 0 ends up current.
    EXPECT_EQ(list.currentIndex(), row(0));

    // A disabled part, and a disabled list, do nothing.
    list.pressed.clear();
    // The check box of locked is disabled, so this toggle records nothing.
    element(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(element(2)->child(0)->state().disabled);
    // Once the list itself is disabled, even an enabled part's action records nothing.
    list.setEnabled(false);
    element(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(list.pressed.empty());
}

TEST_F(RowPartListTest, KeysActOnTheRowLastClicked) {
    list.setCurrentIndex(row(0));
    list.setFocus();
    // The press lands on a control the delegate would take; the row still becomes current.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(row(1)).center());
    EXPECT_EQ(list.currentIndex(), row(1));
    QTest::keyClick(&list, Qt::Key_Space);
    QTest::keyClick(&list, Qt::Key_Return);
    // Right opens a closed row; Left on it is taken and does nothing.
    QTest::keyClick(&list, Qt::Key_Left);
    QTest::keyClick(&list, Qt::Key_Right);
    EXPECT_EQ(list.currentIndex(), row(1));
    list.expanded = {"group"};
    QTest::keyClick(&list, Qt::Key_Left);
    EXPECT_EQ(
        list.pressed,
        Pressed({{"group", check}, {"group", open}, {"group", disclosure}, {"group", disclosure}}));
    // A key with a modifier is the list's own.
    list.pressed.clear();
    // With Ctrl held, Space is not routed to the check box.
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(list.pressed.empty());
}

TEST_F(RowPartListTest, ARowKeepsItsElementWhileRowsComeAndGo) {
    QAccessibleInterface* locked = element(2);
    QAccessibleInterface* part = locked->child(1);
    // Keeping the id lets the test check, after the row is removed, that the element was
    // unregistered.
    const QAccessible::Id id = QAccessible::uniqueId(locked);
    model.insertRow(0, new QStandardItem(QStringLiteral("new")));
    // Inserting at row 0 moves locked to row 3, but it keeps the same element and the same part
    // child.
    EXPECT_EQ(element(3), locked);
    EXPECT_EQ(locked->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(locked->child(1), part);
    EXPECT_EQ(part->text(QAccessible::Name), QStringLiteral("Open locked"));

    // Row 3 is now locked; removing it drops its element, and group stays at row 2.
    model.removeRow(3);
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
    EXPECT_EQ(element(2)->text(QAccessible::Name), QStringLiteral("group"));
}

}  // namespace
}  // namespace sorvane::ui

/*
 * Tests the account row and the sheet it opens, driving sign-in through the kit's stored secrets.
 * The fixture builds one view model from the kit's sign-in request and one row parented to a plain
 * window, and each test settles the kit before reading state. The tests check the row's accessible
 * text in both states and that repeated clicks reuse one sheet. They also check that signing out
 * keeps the sheet open, that Return and Escape close it, and that long identities wrap inside a
 * sheet of fixed width without hiding or marking any characters.
 */
#include "ui/account/AccountRow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/WindowTestKit.h"
#include "ui/design/ToneLabel.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class AccountRowTest : public test::WidgetTest {
protected:
    // Stores a user ID, a name and a long address under the sign-in service's keys; a view model
    // reads them only after the kit settles, so a caller must settle before expecting the
    // signed-in state.
    void signIn() {
        kit.secrets.items[{AppleSignIn::kService, "userID"}] = "001.a";
        kit.secrets.items[{AppleSignIn::kService, "name"}] = "Ada Lovelace";
        kit.secrets.items[{AppleSignIn::kService, "email"}] =
            "ada.lovelace.analytical.engine@difference-engines.example.com";
    }
    // Reads the accessible Description of the fixture's row, which joins the row's two lines of
    // text with ", ".
    QString description() {
        return QAccessible::queryAccessibleInterface(&row)->text(QAccessible::Description);
    }

    sorvane::test::WindowTestKit kit;
    QWidget window;
    // Members are built in declaration order: the kit must exist before the view model that asks
    // it for a sign-in request, and the view model before the row that shows it.
    AccountViewModel viewModel{kit.requestSignIn()};
    // Parented to the window, so the window deletes the row; the reference stays valid for the
    // fixture's lifetime.
    AccountRow& row = *new AccountRow(viewModel, &window);
};

TEST_F(AccountRowTest, TheRowShowsEitherStateAndOpensOneSheet) {
    window.show();
    // The fixture's view model was built before any secrets were stored, so it reports the
    // signed-out state.
    EXPECT_EQ(description(), QStringLiteral("Not signed in, No Apple ID linked"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&row)->text(QAccessible::Name),
              QStringLiteral("Account"));
    signIn();
    // The fixture's row keeps its signed-out model; a second model built after signIn, together
    // with a row with no parent, checks the signed-in text.
    AccountViewModel signedIn(kit.requestSignIn());
    kit.settle();
    AccountRow other(signedIn);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&other)->text(QAccessible::Description),
              QStringLiteral("Ada Lovelace, "
                             "ada.lovelace.analytical.engine@difference-engines.example.com"));

    QTest::mouseClick(&row, Qt::LeftButton);
    QPointer<AccountSheet> sheet = row.sheet();
    ASSERT_TRUE(sheet);
    // A second click while the sheet is open must not create another: the pointer it returns stays
    // the same.
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(row.sheet(), sheet);  // one at a time
}

TEST_F(AccountRowTest, SigningOutKeepsTheSheetOpenAndReturnClosesIt) {
    signIn();
    kit.settle();
    window.show();
    QTest::mouseClick(&row, Qt::LeftButton);
    QPointer<AccountSheet> sheet = row.sheet();
    ASSERT_TRUE(sheet);
    // Lets the sheet finish its layout so that the labels' visibility and the sheet's width are
    // final.
    QApplication::processEvents();
    auto* email = sheet->findChild<QLabel*>("account.sheet.email");
    EXPECT_TRUE(email->isVisible());
    // The long address is shown whole, wrapped within the sheet's width.
    EXPECT_EQ(email->text(),
              QStringLiteral("ada.lovelace.analytical.engine@difference-engines.example.com"));
    EXPECT_LE(sheet->width(), 440);
    EXPECT_FALSE(sheet->findChild<QLabel*>("account.sheet.error")->isVisible());

    QTest::mouseClick(sheet->findChild<QPushButton*>("account.sheet.signOut"), Qt::LeftButton);
    // Signing out only hides the identity labels; the sheet itself stays shown, and the row's
    // description falls back to the signed-out text.
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(email->isVisible());
    EXPECT_EQ(description(), QStringLiteral("Not signed in, No Apple ID linked"));

    QTest::keyClick(sheet, Qt::Key_Return);
    // Closing hands the sheet to deferred deletion; flushing those events deletes it, so the
    // QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet);
}

// Every text of the element and of the elements inside it, as assistive technology reads them.
void collectAccessibleTexts(QAccessibleInterface* element, QStringList& texts) {
    // A null interface ends that branch, so children without an accessible interface are skipped.
    if (!element) return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts.append(element->text(kind));
    for (int i = 0; i < element->childCount(); ++i)
        collectAccessibleTexts(element->child(i), texts);
}

// A name and an address both wider than the sheet must wrap, so the sheet grows taller rather than
// wider.
TEST_F(AccountRowTest, ALongIdentityKeepsTheSheetsWidthAndWrapsTheNameAndTheAddress) {
    const QString name = QStringLiteral("Maximiliana Theodora Featherstonehaugh");
    const QString address = QStringLiteral(
        "maximiliana.theodora.featherstonehaugh@research-and-development.departments.example.org."
        "uk");
    kit.secrets.items[{AppleSignIn::kService, "userID"}] = "001.a";
    kit.secrets.items[{AppleSignIn::kService, "name"}] = name.toStdString();
    kit.secrets.items[{AppleSignIn::kService, "email"}] = address.toStdString();
    kit.settle();
    window.show();
    QTest::mouseClick(&row, Qt::LeftButton);
    AccountSheet* sheet = row.sheet();
    ASSERT_TRUE(sheet);
    QApplication::processEvents();
    // Grabbing paints the sheet once, so any layout that depends on painting has run before the
    // sizes are read.
    sheet->grab();  // painted once, as on screen

    // The sheet stays at exactly 440 wide: the long texts do not widen it.
    EXPECT_EQ(sheet->width(), 440);
    auto* nameLabel = sheet->findChild<ToneLabel*>("account.sheet.name");
    auto* email = sheet->findChild<ToneLabel*>("account.sheet.email");
    ASSERT_TRUE(nameLabel && email);
    // The name, wider than its place, wraps whole at its spaces.
    EXPECT_LT(nameLabel->width(), nameLabel->fontMetrics().horizontalAdvance(name));
    const QStringList nameLines = nameLabel->visibleLines(nameLabel->contentsRect().width());
    EXPECT_GE(nameLines.size(), 2);
    // Joining the lines with single spaces gives back the whole name, so breaks fall only at
    // spaces and no character is dropped.
    EXPECT_EQ(nameLines.join(QLatin1Char(' ')), name);
    EXPECT_FALSE(nameLabel->isCut());
    // The label is at least as tall as its text needs at its width, so no wrapped line is clipped.
    EXPECT_GE(nameLabel->height(), nameLabel->heightForWidth(nameLabel->width()));
    // The address wraps after its separators, whole, and each line fits.
    const QStringList lines = email->visibleLines(email->contentsRect().width());
    EXPECT_GE(lines.size(), 2);
    // Joining the address lines with nothing between them gives back the address, so the breaks
    // add and drop no characters.
    EXPECT_EQ(lines.join(QString()), address);
    // Every line but the last ends on '@', '.' or '-', the places where the address may break.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].endsWith(QLatin1Char('@')) || lines[i].endsWith(QLatin1Char('.')) ||
                    lines[i].endsWith(QLatin1Char('-')))
            << lines[i].toStdString();
    }
    for (const QString& line : lines)
        EXPECT_LE(email->fontMetrics().horizontalAdvance(line), email->width());
    EXPECT_GE(email->height(), email->heightForWidth(email->width()));
    // Nothing overlaps or is cut by the sheet's edge: the sheet grew in height instead.
    EXPECT_LE(nameLabel->geometry().bottom(), email->geometry().top());
    // Every visible child, mapped into sheet coordinates, must lie inside the sheet's rectangle.
    for (QWidget* part : sheet->findChildren<QWidget*>()) {
        if (!part->isVisible()) continue;
        const QRect inSheet(part->mapTo(sheet, QPoint(0, 0)), part->size());
        EXPECT_TRUE(sheet->rect().contains(inSheet)) << part->objectName().toStdString();
    }

    // Assistive technology reads the name and the address as they are, with no marks added.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(nameLabel)->text(QAccessible::Name), name);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(email)->text(QAccessible::Name), address);
    QStringList texts;
    collectAccessibleTexts(QAccessible::queryAccessibleInterface(sheet), texts);
    // Wrapping must not leave the character 0x200B in any name, description or value read out
    // anywhere in the sheet's tree.
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QChar(0x200B))) << text.toStdString();

    // Escape closes it.
    const QPointer<AccountSheet> open = sheet;
    QTest::keyClick(sheet, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Passes whether Escape deleted the sheet (the pointer is null) or only hid it.
    EXPECT_TRUE(!open || !open->isVisible());
}

}  // namespace
}  // namespace sorvane::ui

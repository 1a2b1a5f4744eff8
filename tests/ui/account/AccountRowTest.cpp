#include "ui/account/AccountRow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/WindowTestKit.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class AccountRowTest : public test::WidgetTest {
protected:
    void signIn() {
        kit.secrets.items[{AppleSignIn::kService, "userID"}] = "001.a";
        kit.secrets.items[{AppleSignIn::kService, "name"}] = "Ada Lovelace";
        kit.secrets.items[{AppleSignIn::kService, "email"}] =
            "ada.lovelace.analytical.engine@difference-engines.example.com";
    }
    QString description() {
        return QAccessible::queryAccessibleInterface(&row)->text(QAccessible::Description);
    }

    sorvane::test::WindowTestKit kit;
    QWidget window;
    AccountViewModel viewModel{kit.services()};
    AccountRow& row = *new AccountRow(viewModel, &window);
};

TEST_F(AccountRowTest, TheRowShowsEitherStateAndOpensOneSheet) {
    window.show();
    EXPECT_EQ(description(), QStringLiteral("Not signed in, No Apple ID linked"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&row)->text(QAccessible::Name),
              QStringLiteral("Account"));
    signIn();
    AccountViewModel signedIn(kit.services());
    kit.settle();
    AccountRow other(signedIn);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&other)->text(QAccessible::Description),
              QStringLiteral("Ada Lovelace, "
                             "ada.lovelace.analytical.engine@difference-engines.example.com"));

    QTest::mouseClick(&row, Qt::LeftButton);
    QPointer<AccountSheet> sheet = row.sheet();
    ASSERT_TRUE(sheet);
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
    QApplication::processEvents();
    auto* email = sheet->findChild<QLabel*>("account.sheet.email");
    EXPECT_TRUE(email->isVisible());
    // The long address is shown whole, wrapped within the sheet's width.
    EXPECT_EQ(email->text().remove(QChar(0x200B)),
              QStringLiteral("ada.lovelace.analytical.engine@difference-engines.example.com"));
    EXPECT_LE(sheet->width(), 440);
    EXPECT_FALSE(sheet->findChild<QLabel*>("account.sheet.error")->isVisible());

    QTest::mouseClick(sheet->findChild<QPushButton*>("account.sheet.signOut"), Qt::LeftButton);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(email->isVisible());
    EXPECT_EQ(description(), QStringLiteral("Not signed in, No Apple ID linked"));

    QTest::keyClick(sheet, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet);
}

}  // namespace
}  // namespace sorvane::ui

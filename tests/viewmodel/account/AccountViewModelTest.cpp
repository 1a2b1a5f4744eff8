/*
 * Tests the account row and sheet: pure presenters turn an identity into row and sheet texts, and
 * AccountViewModel follows the identity that the window's sign-in request delivers once the fake
 * keyring is read during settle().
 */
#include "viewmodel/account/AccountViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

TEST(AccountPresenterTest, RowAndSheetForEachIdentity) {
    // Each case pairs an identity, given as identifier, name, email and error text, with the row
    // and sheet expected for it.
    const struct {
        AccountIdentity identity;
        AccountRowPresentation row;
        AccountSheetPresentation sheet;
    } cases[] = {
        {{},
         {false, "person.crop.circle", "Not signed in", "No Apple ID linked"},
         {false, "", "", std::nullopt}},
        {{"001.a", "Ada Lovelace", "ada@example.com", std::nullopt},
         {true, "person.crop.circle.fill", "Ada Lovelace", "ada@example.com"},
         {true, "Ada Lovelace", "ada@example.com", std::nullopt}},
        // An identifier alone: the fallbacks, which differ between row and sheet.
        {{"001.a", std::nullopt, std::nullopt, std::nullopt},
         {true, "person.crop.circle.fill", "Signed in", "Apple ID linked"},
         {true, "Signed in with Apple", "Apple ID linked", std::nullopt}},
        // A name and address without an identifier count as signed out; an error always shows.
        {{std::nullopt, "Ada", "ada@example.com", "The operation couldn’t be completed."},
         {false, "person.crop.circle", "Not signed in", "No Apple ID linked"},
         {false, "", "", QStringLiteral("The operation couldn’t be completed.")}},
    };
    for (const auto& c : cases) {
        // The row title is streamed on failure to tell the cases apart.
        EXPECT_EQ(presentAccountRow(c.identity), c.row) << c.row.title.toStdString();
        EXPECT_EQ(presentAccountSheet(c.identity), c.sheet) << c.row.title.toStdString();
    }
}

TEST(AccountViewModelTest, SignedOutUntilTheKeyringIsReadThenFollowsTheIdentity) {
    test::WindowTestKit kit;
    // Only an identifier and an email are stored, so the row falls back to the generic title while
    // the sheet still shows the email.
    kit.secrets.items[{AppleSignIn::kService, "userID"}] = "001.a";
    kit.secrets.items[{AppleSignIn::kService, "email"}] = "ada@example.com";
    AccountViewModel viewModel(kit.requestSignIn());
    QSignalSpy row(&viewModel, &AccountViewModel::rowChanged);
    // No identity has been delivered before settle(), so the row starts signed out.
    EXPECT_FALSE(viewModel.row().signedIn);
    kit.settle();
    EXPECT_TRUE(viewModel.row().signedIn);
    EXPECT_EQ(viewModel.row().title, QStringLiteral("Signed in"));
    EXPECT_EQ(viewModel.sheet().email, QStringLiteral("ada@example.com"));
    EXPECT_GT(row.count(), 0);

    // Sign-out updates the row and the sheet at once; the stored items are removed only during the
    // next settle().
    viewModel.signOut();
    EXPECT_FALSE(viewModel.row().signedIn);
    EXPECT_FALSE(viewModel.sheet().signedIn);
    EXPECT_EQ(viewModel.row().symbol, "person.crop.circle");
    kit.settle();
    EXPECT_TRUE(kit.secrets.items.empty());

    // A second view model (the sheet reopened, the window rebuilt) reads the same identity.
    AccountViewModel again(kit.requestSignIn());
    // Checked before any settle() and after the keyring was emptied, so the new view model starts
    // signed out.
    EXPECT_FALSE(again.row().signedIn);
}

TEST(AccountViewModelTest, WithoutASecretServiceTheRowStaysSignedOut) {
    test::WindowTestKit kit;
    // With the secret service unavailable, the read yields no identity and sign-out has nothing to
    // remove.
    kit.secrets.available = false;
    AccountViewModel viewModel(kit.requestSignIn());
    kit.settle();
    EXPECT_FALSE(viewModel.row().signedIn);
    viewModel.signOut();  // nothing to remove; no failure
    kit.settle();
    EXPECT_FALSE(viewModel.sheet().signedIn);
}

}  // namespace
}  // namespace sorvane

/*
 * Turns the stored sign-in identity into the content of the sidebar's account row and the account
 * sheet. Whether the user counts as signed in depends only on a stored user identifier; the name
 * and the address fall back to fixed texts when absent, and the fixed labels come from the
 * "Account" area.
 */
#include "viewmodel/account/AccountPresenter.h"

#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// The identity's texts (outside text, from the sign-in) and their fallbacks are never looked up.
QString verbatim(const std::optional<std::string>& text, const char* fallback) {
    // A present but empty string is still shown as it stands, as an empty text; the fallback
    // applies only when the value is absent.
    return text ? displayText(*text) : QString::fromUtf8(fallback);
}

}  // namespace

AccountRowPresentation presentAccountRow(const AccountIdentity& identity) {
    // A name or address stored without a user identifier still gives the signed-out row.
    if (!identity.userID) {
        return {false, "person.crop.circle", areaText("Account", "Not signed in"),
                areaText("Account", "No Apple ID linked")};
    }
    return {true, "person.crop.circle.fill", verbatim(identity.displayName, "Signed in"),
            verbatim(identity.email, "Apple ID linked")};
}

AccountSheetPresentation presentAccountSheet(const AccountIdentity& identity) {
    AccountSheetPresentation sheet;
    // While signed out, name and email stay empty strings; the error line below is filled in
    // either state.
    sheet.signedIn = identity.userID.has_value();
    if (sheet.signedIn) {
        sheet.name = verbatim(identity.displayName, "Signed in with Apple");
        sheet.email = verbatim(identity.email, "Apple ID linked");
    }
    if (identity.error) sheet.error = displayText(*identity.error);
    return sheet;
}

namespace AccountTexts {
QString account() { return areaText("Account", "Account"); }
QString signOut() { return areaText("Account", "Sign out"); }
QString done() { return areaText("Account", "Done"); }
}  // namespace AccountTexts

}  // namespace sorvane

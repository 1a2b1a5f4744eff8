#pragma once

#include <QString>
#include <optional>
#include <string>

namespace sorvane {

// The stored sign-in identity as the account row and sheet read it.
struct AccountIdentity {
    std::optional<std::string> userID;
    std::optional<std::string> displayName;
    std::optional<std::string> email;
    std::optional<std::string> error;
};

// The sidebar's account row: its symbol and two lines. Signed in (a user identifier is stored):
// the filled person, the name (else "Signed in") and the address (else "Apple ID linked");
// signed out: the outline person, "Not signed in" and "No Apple ID linked". The identity's own
// texts are shown as they stand.
struct AccountRowPresentation {
    bool signedIn = false;
    std::string symbol;
    QString title;
    QString subtitle;

    friend bool operator==(const AccountRowPresentation&, const AccountRowPresentation&) = default;
};
AccountRowPresentation presentAccountRow(const AccountIdentity& identity);

// The account sheet: the signed-in block (name, else "Signed in with Apple"; address, else
// "Apple ID linked") only while signed in, and the error line whenever there is one.
struct AccountSheetPresentation {
    bool signedIn = false;
    QString name;
    QString email;
    std::optional<QString> error;

    friend bool operator==(const AccountSheetPresentation&,
                           const AccountSheetPresentation&) = default;
};
AccountSheetPresentation presentAccountSheet(const AccountIdentity& identity);

// The fixed texts of the row and the sheet.
namespace AccountTexts {
// The row's accessible name and the sheet's title.
QString account();
QString signOut();
QString done();
}  // namespace AccountTexts

}  // namespace sorvane

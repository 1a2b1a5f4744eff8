#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ChangeNotifier.h"
#include "platform/Scheduling.h"
#include "system/CredentialStateProvider.h"
#include "system/SecretStore.h"

namespace sorvane {

// What a completed sign-in delivers. The name parts and the e-mail address come only with the
// first authorization of a user; later ones carry the identifier alone.
struct AppleIDCredential {
    std::string user;
    std::optional<std::string> givenName;
    std::optional<std::string> familyName;
    std::optional<std::string> email;
};

// A failed sign-in: the error's domain, code and the description shown to the user.
struct AuthorizationFailure {
    std::string domain;
    long code = 0;
    std::string localizedDescription;
};

// The identity of a user who signed in: stable identifier, display name and e-mail address, kept
// as three items ("userID", "name", "email") of one fixed service in the user's secret store and
// published for the account row and sheet. At creation it reads the items and then, in a later
// turn, asks the sign-in authority whether the credential is still valid; a revoked or unknown
// credential signs the user out. It never starts a sign-in; it stores the result of one that is
// reported to it. Values live only in the secret store and in memory: never in a file, the
// settings or the log. Store failures are silent.
//
// Thread safety: create it, read its fields and call signOut and verifyState on the thread of
// `main`; the two authorization handlers may be called from any thread and return at once. The
// store, the provider and `main` must outlive it; answers that arrive after it is gone are dropped.
class AppleSignIn {
public:
    // The service name of all three items: this application's reverse-domain identifier.
    static constexpr const char* kService = "com.sorvane.app";
    // The error domain whose code 1001 means that the user cancelled the sign-in.
    static constexpr const char* kAuthorizationErrorDomain =
        "com.apple.AuthenticationServices.AuthorizationError";
    static constexpr long kCancelledCode = 1001;

    enum class Field { userID, displayName, email, error };

    AppleSignIn(SecretStore& store, CredentialStateProvider& provider, Executor& main);
    ~AppleSignIn();
    AppleSignIn(const AppleSignIn&) = delete;
    AppleSignIn& operator=(const AppleSignIn&) = delete;

    // Names each field after its every assignment, also when the value did not change.
    const ChangeNotifier<Field>& changes() const { return changes_; }

    const std::optional<std::string>& userID() const { return userID_; }
    // Given and family name joined by one space.
    const std::optional<std::string>& displayName() const { return displayName_; }
    const std::optional<std::string>& email() const { return email_; }
    // The description of the last failed sign-in.
    const std::optional<std::string>& error() const { return error_; }

    // Deletes the three items and clears the identity; `error` keeps its value.
    void signOut();
    // Asks the authority about the stored identifier (nothing to ask without one) and signs out
    // when the credential is revoked or not found. The answer is handled on `main`.
    void verifyState();

    // A completed sign-in: stores the identifier, and the name and address when they came with
    // it (absent parts keep their stored values), and clears `error`; on `main`, later.
    void handleAuthorizationCredential(AppleIDCredential credential);
    // A failed sign-in: its description becomes `error` (on `main`, later), unless the user
    // cancelled it.
    void handleAuthorizationError(const AuthorizationFailure& failure);

private:
    std::optional<std::string> readString(const char* key);
    void writeString(const char* key, const std::string& value);
    void storeCredential(const AppleIDCredential& credential);
    void assign(std::optional<std::string>& field, std::optional<std::string> value, Field which) {
        field = std::move(value);
        changes_.notify(which);
    }

    SecretStore& store_;
    CredentialStateProvider& provider_;
    Executor& main_;
    ChangeNotifier<Field> changes_;
    // Posted tasks hold this weakly.
    std::shared_ptr<AppleSignIn*> self_;

    std::optional<std::string> userID_;
    std::optional<std::string> displayName_;
    std::optional<std::string> email_;
    std::optional<std::string> error_;
};

}  // namespace sorvane

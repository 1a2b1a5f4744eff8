/*
 * Keeps the signed-in identity in the secret store and mirrors it in fields published through
 * changes(). Each posted task captures only a weak pointer to self_. Construction loads the three
 * items and posts verifyState to main. Credential and error reports are posted to main before any
 * field is touched.
 */
#include "system/AppleSignIn.h"

#include "platform/TextEncoding.h"

namespace sorvane {
namespace {

constexpr const char* kUserIDKey = "userID";
constexpr const char* kNameKey = "name";
constexpr const char* kEmailKey = "email";

}  // namespace

AppleSignIn::AppleSignIn(SecretStore& store, CredentialStateProvider& provider, Executor& main)
    : store_(store), provider_(provider), main_(main), self_(std::make_shared<AppleSignIn*>(this)) {
    userID_ = readString(kUserIDKey);
    displayName_ = readString(kNameKey);
    email_ = readString(kEmailKey);
    std::weak_ptr<AppleSignIn*> weak = self_;
    main_.post([weak] {
        if (auto self = weak.lock()) (*self)->verifyState();
    });
}

// Resetting self_ first makes the weak lock of every queued task fail, so nothing queued reaches
// the object once destruction has begun.
AppleSignIn::~AppleSignIn() { self_.reset(); }

std::optional<std::string> AppleSignIn::readString(const char* key) {
    std::optional<std::string> bytes = store_.read(kService, key);
    // A missing item and bytes that are not valid UTF-8 both read as absent, so an unreadable
    // stored identifier looks the same as no sign-in.
    if (!bytes || !isValidUtf8(*bytes)) return std::nullopt;
    return bytes;
}

void AppleSignIn::writeString(const char* key, const std::string& value) {
    // Failures leave the store as it was; the published field is set all the same.
    (void)store_.write(kService, key, value);
}

void AppleSignIn::signOut() {
    // Removal results are ignored: the fields are cleared and published even if an item could not
    // be deleted.
    for (const char* key : {kUserIDKey, kNameKey, kEmailKey}) (void)store_.remove(kService, key);
    assign(userID_, std::nullopt, Field::userID);
    assign(displayName_, std::nullopt, Field::displayName);
    assign(email_, std::nullopt, Field::email);
}

void AppleSignIn::verifyState() {
    if (!userID_) return;
    std::weak_ptr<AppleSignIn*> weak = self_;
    Executor& main = main_;
    // The provider's answer is posted to main and checked there. A gone object or an absent state
    // changes nothing, and only revoked or notFound signs out. `main` is captured by reference.
    provider_.requestCredentialState(*userID_, [weak, &main](std::optional<CredentialState> state) {
        main.post([weak, state] {
            auto self = weak.lock();
            if (!self || !state) return;
            if (*state == CredentialState::revoked || *state == CredentialState::notFound)
                (*self)->signOut();
        });
    });
}

void AppleSignIn::handleAuthorizationCredential(AppleIDCredential credential) {
    std::weak_ptr<AppleSignIn*> weak = self_;
    main_.post([weak, credential = std::move(credential)] {
        if (auto self = weak.lock()) (*self)->storeCredential(credential);
    });
}

void AppleSignIn::storeCredential(const AppleIDCredential& credential) {
    std::string name;
    bool first = true;
    // Joins the present name parts with one space. Given "A" and family "B" gives "A B". Given "A"
    // alone gives "A". Neither gives an empty name.
    for (const auto& part : {credential.givenName, credential.familyName}) {
        if (!part) continue;
        if (!first) name += ' ';
        name += *part;
        first = false;
    }
    writeString(kUserIDKey, credential.user);
    assign(userID_, credential.user, Field::userID);
    // Later authorizations carry only the identifier, so the name and address items are written
    // only when present, and earlier stored values survive.
    if (!name.empty()) {
        writeString(kNameKey, name);
        assign(displayName_, name, Field::displayName);
    }
    if (credential.email) {
        writeString(kEmailKey, *credential.email);
        assign(email_, credential.email, Field::email);
    }
    assign(error_, std::nullopt, Field::error);
}

void AppleSignIn::handleAuthorizationError(const AuthorizationFailure& failure) {
    // Only the cancellation code of that exact domain is dropped. It returns before anything is
    // posted, and error_ keeps its previous value.
    if (failure.domain == kAuthorizationErrorDomain && failure.code == kCancelledCode) return;
    std::weak_ptr<AppleSignIn*> weak = self_;
    main_.post([weak, description = failure.localizedDescription] {
        if (auto self = weak.lock()) (*self)->assign((*self)->error_, description, Field::error);
    });
}

}  // namespace sorvane

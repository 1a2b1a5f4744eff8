#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sorvane {

// What the sign-in authority says about a stored user identifier.
enum class CredentialState { revoked, authorized, notFound, transferred };

// Asks the sign-in authority whether a user's credential is still valid. The completion may be
// called on any thread, at once or later; none means the authority cannot tell, which changes
// nothing.
class CredentialStateProvider {
public:
    using Completion = std::function<void(std::optional<CredentialState>)>;
    virtual ~CredentialStateProvider() = default;
    virtual void requestCredentialState(const std::string& userID, Completion completion) = 0;
};

// This desktop has no sign-in authority to ask: every answer is none. Never "not found", which
// would wipe the stored identity at every start.
class NoCredentialAuthority final : public CredentialStateProvider {
public:
    void requestCredentialState(const std::string&, Completion completion) override {
        completion(std::nullopt);
    }
};

}  // namespace sorvane

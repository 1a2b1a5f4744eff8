#pragma once

#include <functional>
#include <string_view>

#include "system/SecretStore.h"

typedef struct _GError GError;

namespace sorvane {

// Secrets kept by the desktop's Secret Service (the user's login keyring), through libsecret.
// Items carry the attributes "service" and "account" under this application's own schema and go
// to the default collection. When no Secret Service answers (no session bus, no keyring daemon, a
// locked keyring the user will not open), every operation fails silently: nothing is shown, and
// the owner may hear of the failure through an observer (to log it).
// Thread safety: the calls are synchronous D-Bus round trips and may be made from any thread.
class SecretServiceStore final : public SecretStore {
public:
    // Told of every error the Secret Service reports (not of an item that is merely absent), with
    // its message, on the thread of the failing call.
    using FailureObserver = std::function<void(std::string_view message)>;

    explicit SecretServiceStore(FailureObserver onFailure = {})
        : onFailure_(std::move(onFailure)) {}

    std::optional<std::string> read(const std::string& service,
                                    const std::string& account) override;
    bool write(const std::string& service, const std::string& account,
               std::string_view value) override;
    bool remove(const std::string& service, const std::string& account) override;

private:
    // Frees the error; true when there was none.
    bool succeeded(GError* error) const;

    FailureObserver onFailure_;
};

}  // namespace sorvane

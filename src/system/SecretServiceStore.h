#pragma once

#include "system/SecretStore.h"

namespace sorvane {

// Secrets kept by the desktop's Secret Service (the user's login keyring), through libsecret.
// Items carry the attributes "service" and "account" under this application's own schema and go
// to the default collection. When no Secret Service answers (no session bus, no keyring daemon, a
// locked keyring the user will not open), every operation fails silently.
// Thread safety: the calls are synchronous D-Bus round trips and may be made from any thread.
class SecretServiceStore final : public SecretStore {
public:
    std::optional<std::string> read(const std::string& service,
                                    const std::string& account) override;
    bool write(const std::string& service, const std::string& account,
               std::string_view value) override;
    bool remove(const std::string& service, const std::string& account) override;
};

}  // namespace sorvane

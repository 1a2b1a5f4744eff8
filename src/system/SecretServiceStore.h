#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ProcessRunner.h"
#include "platform/ProgramModule.h"
#include "system/SecretServiceModule.h"
#include "system/SecretStore.h"

namespace sorvane {

// Secrets kept by the desktop's Secret Service (the user's login keyring), through libsecret in a
// module of this program loaded on the first call (SecretServiceModule.h). readItems() leaves the
// module to a short-lived reader process of this program's own instead, so that a process that
// only ever reads (the window at every start) never maps libsecret and the GLib, GIO and
// cryptography libraries behind it; the values come back over the reader's standard output, a
// pipe of this process, and a whole answer counts once the reader has exited, whatever it left
// running with that pipe open. A reader that cannot be started, fails or answers in a way that
// cannot be read counts as a failed read: every item none, the observer told why. Items carry the
// attributes "service" and "account" under this application's own schema and go to the default
// collection. When no Secret Service answers (no session bus, no keyring daemon, a locked keyring
// the user will not open) or the module cannot be loaded, every operation fails silently: nothing
// is shown, and the owner may hear of the failure through an observer (to log it).
// Thread safety: the calls are synchronous D-Bus round trips and may be made from any thread.
class SecretServiceStore final : public SecretStore {
public:
    // Told of every error the Secret Service reports (not of an item that is merely absent), with
    // its message, on the thread of the failing call; without the module, of why it is missing.
    using FailureObserver = std::function<void(std::string_view message)>;

    // `moduleFile` and `readerFile` name the module and the reader among this program's modules;
    // the reader is started through `processes`.
    explicit SecretServiceStore(ProcessRunner& processes, FailureObserver onFailure = {},
                                std::string moduleFile = kSecretServiceModuleFile,
                                std::string readerFile = kSecretReaderFile)
        : processes_(processes),
          onFailure_(std::move(onFailure)),
          module_(std::move(moduleFile), kSecretServiceModuleEntry),
          readerFile_(std::move(readerFile)) {}

    std::optional<std::string> read(const std::string& service,
                                    const std::string& account) override;
    bool write(const std::string& service, const std::string& account,
               std::string_view value) override;
    bool remove(const std::string& service, const std::string& account) override;
    // A stop ends the reader at once (it is killed, its pipes let go): every item none, and the
    // observer hears nothing, since nothing failed.
    Items readItems(const std::string& service, const std::vector<std::string>& accounts,
                    std::stop_token stop = {}) override;

private:
    // The module, loaded on the first call; null (the observer told why) when it cannot be.
    const SecretServiceModule* module();
    // Tells the observer of a failure; false when there was one.
    bool succeeded(bool noError, std::string_view message) const;

    ProcessRunner& processes_;
    FailureObserver onFailure_;
    // Its failure reaches the owner through the observer.
    ProgramModule<SecretServiceModule> module_;
    std::string readerFile_;
};

}  // namespace sorvane

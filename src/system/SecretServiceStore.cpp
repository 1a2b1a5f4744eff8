#include "system/SecretServiceStore.h"

#include "platform/ProgramFiles.h"

namespace sorvane {

const SecretServiceModule* SecretServiceStore::module() {
    std::call_once(loaded_, [this] {
        module_ = loadProgramModuleTable<SecretServiceModule>(
            moduleFile_, kSecretServiceModuleEntry, &loadError_);
    });
    if (!module_ && onFailure_) onFailure_(loadError_);
    return module_;
}

// Failures are silent by design: the error is never shown, only handed to the observer.
bool SecretServiceStore::succeeded(bool noError, std::string_view message) const {
    if (!noError && onFailure_) onFailure_(message);
    return noError;
}

std::optional<std::string> SecretServiceStore::read(const std::string& service,
                                                    const std::string& account) {
    const SecretServiceModule* secrets = module();
    if (!secrets) return std::nullopt;
    std::optional<std::string> value;
    std::string error;
    const bool noError = secrets->read(service, account, value, error);
    return succeeded(noError, error) ? value : std::nullopt;
}

bool SecretServiceStore::write(const std::string& service, const std::string& account,
                               std::string_view value) {
    const SecretServiceModule* secrets = module();
    if (!secrets) return false;
    bool stored = false;
    std::string error;
    const bool noError = secrets->write(service, account, value, stored, error);
    return succeeded(noError, error) && stored;
}

bool SecretServiceStore::remove(const std::string& service, const std::string& account) {
    const SecretServiceModule* secrets = module();
    if (!secrets) return false;
    bool removed = false;
    std::string error;
    const bool noError = secrets->remove(service, account, removed, error);
    return succeeded(noError, error) && removed;
}

}  // namespace sorvane

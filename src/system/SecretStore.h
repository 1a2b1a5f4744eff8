#pragma once

#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// The user's store of small secrets (a keyring): items named by a service and an account, each
// holding bytes. The application uses the Secret Service (SecretServiceStore); tests use an
// in-memory store. Nothing here logs or reports: a failure is a false or a none.
// Thread safety: implementations document theirs.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The bytes of each of `accounts` of `service`, none for an item that is absent or cannot be
    // read. By default one read() each; a store may fetch them together, and may end a read that
    // `stop` asks to end before it is done (every item none).
    using Items = std::map<std::string, std::optional<std::string>>;
    virtual Items readItems(const std::string& service, const std::vector<std::string>& accounts,
                            std::stop_token /*stop*/ = {}) {
        Items items;
        for (const std::string& account : accounts) items[account] = read(service, account);
        return items;
    }

    // The bytes of the item; none when there is none or it cannot be read.
    virtual std::optional<std::string> read(const std::string& service,
                                            const std::string& account) = 0;
    // Makes `value` the one item of (service, account): an existing item is replaced by the same
    // call, so a failure never leaves the item deleted. False when nothing was stored.
    virtual bool write(const std::string& service, const std::string& account,
                       std::string_view value) = 0;
    // Deletes the items of (service, account). False when that failed (or there were none).
    virtual bool remove(const std::string& service, const std::string& account) = 0;
};

}  // namespace sorvane

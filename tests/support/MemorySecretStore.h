#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "system/SecretStore.h"

namespace sorvane::test {

// A secret store in memory that keeps a journal of every call ("read name", "write name",
// "remove name"), so tests can see that a value is replaced in one call. With `available` false
// every call fails, as when no Secret Service is running.
class MemorySecretStore final : public SecretStore {
public:
    std::optional<std::string> read(const std::string& service,
                                    const std::string& account) override {
        journal.push_back("read " + account);
        auto found = items.find({service, account});
        if (!available || found == items.end()) return std::nullopt;
        return found->second;
    }
    bool write(const std::string& service, const std::string& account,
               std::string_view value) override {
        journal.push_back("write " + account);
        if (!available) return false;
        items[{service, account}] = std::string(value);
        return true;
    }
    bool remove(const std::string& service, const std::string& account) override {
        journal.push_back("remove " + account);
        return available && items.erase({service, account}) > 0;
    }

    bool available = true;
    std::map<std::pair<std::string, std::string>, std::string> items;  // (service, account)
    std::vector<std::string> journal;
};

}  // namespace sorvane::test

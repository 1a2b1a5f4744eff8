#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Scheduling.h"
#include "system/SecretStore.h"

namespace sorvane {

// The items of one service of a slow secret store (the desktop's keyring: one D-Bus round trip
// per call, a time-out where no Secret Service answers), read once off the main thread and then
// served from memory, so the window never waits for the keyring. Writes and removals change the
// snapshot at once (and report success) and reach the store itself on the pool, in order of the
// calls; their outcome there is not reported, as the keyring's failures never are.
//
// Thread affinity: the main thread. The store and the pool must outlive every task posted.
class SecretSnapshot final : public SecretStore {
public:
    // `items`: what the store held for the service when it was read (SecretStore::readItems).
    SecretSnapshot(SecretStore& store, Executor& pool, std::string service, Items items);

    std::optional<std::string> read(const std::string& service,
                                    const std::string& account) override;
    bool write(const std::string& service, const std::string& account,
               std::string_view value) override;
    bool remove(const std::string& service, const std::string& account) override;

private:
    struct Forwarded {
        std::mutex mutex;
        std::deque<Task> calls;
    };
    void forward(Task call);

    SecretStore& store_;
    Executor& pool_;
    std::string service_;
    Items items_;
    std::shared_ptr<Forwarded> forwarded_ = std::make_shared<Forwarded>();
};

}  // namespace sorvane

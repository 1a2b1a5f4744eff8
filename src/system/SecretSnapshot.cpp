/*
 * Serves one service's items from a map filled at construction, and applies each write or removal
 * to that map before queuing the same call for the real store. forward() appends the call to a
 * shared deque and posts one pool task per call. Each task runs whatever call is at the front, so
 * calls reach the store in the order they were made. The tasks hold a copy of the shared pointer,
 * which keeps the queue alive while tasks are still pending.
 */
#include "system/SecretSnapshot.h"

namespace sorvane {

SecretSnapshot::SecretSnapshot(SecretStore& store, Executor& pool, std::string service, Items items)
    : store_(store), pool_(pool), service_(std::move(service)), items_(std::move(items)) {}

std::optional<std::string> SecretSnapshot::read(const std::string& service,
                                                const std::string& account) {
    if (service != service_) return std::nullopt;
    auto found = items_.find(account);
    return found == items_.end() ? std::nullopt : found->second;
}

bool SecretSnapshot::write(const std::string& service, const std::string& account,
                           std::string_view value) {
    if (service != service_) return false;
    items_[account] = std::string(value);
    // The task keeps its own copies of service, account and value, because `value` is a view that
    // may be gone by the time the task runs. Only the store is held by reference.
    forward([&store = store_, service, account, value = std::string(value)] {
        store.write(service, account, value);
    });
    return true;
}

bool SecretSnapshot::remove(const std::string& service, const std::string& account) {
    if (service != service_) return false;
    items_[account] = std::nullopt;
    forward([&store = store_, service, account] { store.remove(service, account); });
    return true;
}

void SecretSnapshot::forward(Task call) {
    {
        std::lock_guard lock(forwarded_->mutex);
        forwarded_->calls.push_back(std::move(call));
    }
    // Each task runs the oldest waiting call under the lock, so the store sees the calls in the
    // order they were made however the pool schedules the tasks.
    pool_.post([forwarded = forwarded_] {
        std::lock_guard lock(forwarded->mutex);
        Task next = std::move(forwarded->calls.front());
        forwarded->calls.pop_front();
        next();
    });
}

}  // namespace sorvane

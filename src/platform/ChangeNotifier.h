#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace sorvane {

// Keeps one observer's handler registered; destroying or resetting it unregisters the handler,
// which is then never called again, also when that happens during a notification. It may outlive
// the notifier it came from.
class ChangeSubscription {
public:
    ChangeSubscription() = default;
    explicit ChangeSubscription(std::shared_ptr<void> token) : token_(std::move(token)) {}

    void reset() { token_.reset(); }
    bool isActive() const { return token_ != nullptr; }

private:
    std::shared_ptr<void> token_;
};

// How an engine that lives on one thread tells its observers which of its published fields was
// just assigned: after every assignment, also of an equal value, every subscribed handler is
// called with the field, in the order of subscription.
//
// Thread safety: none of its own. Subscribing, unsubscribing and notifying happen on the owner's
// thread (the window layer's main thread for every engine that publishes). A handler may
// subscribe or unsubscribe others, or itself, while it is called: a handler unsubscribed during a
// notification is not called after that, one subscribed during it is called from the next one.
template <class Field>
class ChangeNotifier {
public:
    using Handler = std::function<void(Field)>;

    // Subscribing is not a change of the observed object, so an observer with read-only access
    // may subscribe.
    [[nodiscard]] ChangeSubscription subscribe(Handler handler) const {
        auto token = std::make_shared<char>();
        std::erase_if(entries_, [](const Entry& entry) { return entry.token.expired(); });
        entries_.push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
        return ChangeSubscription(std::move(token));
    }

    // Calls every handler that is subscribed now.
    void notify(Field field) {
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            // Held while the handler runs, so that it may drop its own subscription.
            if (std::shared_ptr<void> alive = entry.token.lock()) (*entry.handler)(field);
        }
    }

private:
    struct Entry {
        std::weak_ptr<void> token;
        std::shared_ptr<Handler> handler;
    };
    mutable std::vector<Entry> entries_;
};

}  // namespace sorvane

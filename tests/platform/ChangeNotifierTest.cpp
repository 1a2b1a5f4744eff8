/*
 * Checks ChangeNotifier. subscribe hands back a ChangeSubscription that keeps a handler
 * registered, notify calls the registered handlers in subscription order, and reset on the
 * subscription takes the handler out.
 */
#include "platform/ChangeNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sorvane {
namespace {

enum class Field { first, second };

TEST(ChangeNotifierTest, EverySubscriberHearsEachChangeInSubscriptionOrderUntilItUnsubscribes) {
    ChangeNotifier<Field> notifier;
    std::vector<std::string> heard;
    ChangeSubscription a = notifier.subscribe(
        [&](Field f) { heard.push_back("a" + std::to_string(static_cast<int>(f))); });
    ChangeSubscription b = notifier.subscribe(
        [&](Field f) { heard.push_back("b" + std::to_string(static_cast<int>(f))); });
    notifier.notify(Field::first);
    notifier.notify(Field::second);
    // After a is reset, only b hears the third change, giving the final "b0".
    a.reset();
    notifier.notify(Field::first);
    EXPECT_EQ(heard, (std::vector<std::string>{"a0", "b0", "a1", "b1", "b0"}));
}

// Within one notify, handlers reset meanwhile are skipped, and a handler subscribed meanwhile is
// first called by the next notify. So the first round hears only "first" and the second only
// "late".
TEST(ChangeNotifierTest, HandlersMayChangeTheSubscriptionsWhileTheyAreCalled) {
    ChangeNotifier<Field> notifier;
    std::vector<std::string> heard;
    ChangeSubscription second;
    ChangeSubscription late;
    // The first handler drops itself and the second one, and subscribes a third.
    std::optional<ChangeSubscription> first;
    first = notifier.subscribe([&](Field) {
        heard.push_back("first");
        first.reset();
        second.reset();
        late = notifier.subscribe([&](Field) { heard.push_back("late"); });
    });
    second = notifier.subscribe([&](Field) { heard.push_back("second"); });

    notifier.notify(Field::first);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    notifier.notify(Field::first);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

// Destroying the notifier leaves the subscription reporting itself active, and reset afterwards
// must still work without the notifier.
TEST(ChangeNotifierTest, ASubscriptionMayOutliveItsNotifier) {
    ChangeSubscription subscription;
    {
        ChangeNotifier<Field> notifier;
        subscription = notifier.subscribe([](Field) {});
    }
    EXPECT_TRUE(subscription.isActive());
    subscription.reset();
    EXPECT_FALSE(subscription.isActive());
}

}  // namespace
}  // namespace sorvane

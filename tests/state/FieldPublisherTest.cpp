/*
 * Tests a publisher that assigns an owner's fields and then calls that field's change method,
 * followed by the owner's general change method. Every assignment signals at once, even when the
 * value is unchanged. Inside a batch, signals wait until the outermost batch ends and are then
 * sent once per changed field, in enum order.
 */
#include "state/FieldPublisher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorvane {
namespace {

// An owner with two fields that records its "signals".
struct Owner {
    enum class Field { first, second };

    void firstChanged() { heard.push_back("first"); }
    void secondChanged() {
        heard.push_back("second");
        if (onSecond) onSecond();
    }
    void changed() { heard.push_back("changed"); }

    std::vector<std::string> heard;
    std::function<void()> onSecond;
    // The member pointers follow the order of Field, so a field's enum value picks its signal.
    FieldPublisher<Owner, Field, 2> publisher{
        *this, {&Owner::firstChanged, &Owner::secondChanged}, &Owner::changed};
    int first = 0;
    int second = 0;
};

TEST(FieldPublisherTest, EveryAssignmentSignalsAfterTheChangeAlsoOfAnEqualValue) {
    Owner owner;
    // Assigning the value the field already holds still emits second and changed.
    owner.publisher.assign(owner.second, 0, Owner::Field::second);
    owner.publisher.assign(owner.first, 5, Owner::Field::first);
    EXPECT_EQ(owner.first, 5);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"second", "changed", "first", "changed"}));
}

TEST(FieldPublisherTest, ABatchSignalsOnceAtItsOutermostEndInFieldOrder) {
    Owner owner;
    {
        FieldPublisher<Owner, Owner::Field, 2>::Batch outer(owner.publisher);
        owner.publisher.assign(owner.second, 1, Owner::Field::second);
        {
            FieldPublisher<Owner, Owner::Field, 2>::Batch inner(owner.publisher);
            owner.publisher.assign(owner.first, 1, Owner::Field::first);
            owner.publisher.assign(owner.second, 2, Owner::Field::second);
        }
        // Inside a batch, notifyChanged is held back as well and merges with the single changed
        // sent at the end.
        owner.publisher.notifyChanged();
        EXPECT_TRUE(owner.heard.empty());
    }
    // second was assigned twice and first once, yet each signals once, in enum order rather than
    // assignment order.
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"first", "second", "changed"}));

    // An observer that assigns while it is told: its change is published on its own.
    owner.heard.clear();
    owner.onSecond = [&] {
        owner.onSecond = nullptr;
        owner.publisher.assign(owner.first, 2, Owner::Field::first);
    };
    {
        FieldPublisher<Owner, Owner::Field, 2>::Batch batch(owner.publisher);
        owner.publisher.assign(owner.second, 3, Owner::Field::second);
    }
    // The assignment made inside second's signal is not folded into the ending batch: its first
    // and changed come at once, before the batch's closing changed.
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"second", "first", "changed", "changed"}));
}

}  // namespace
}  // namespace sorvane

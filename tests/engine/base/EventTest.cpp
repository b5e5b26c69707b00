/*
 * Pins down who is called when an event is raised, above all when a handler changes the event in
 * the middle of a raise. Each handler appends its letter to one string, and Raise returns that
 * string and empties it, so an expected text gives both the handlers called and their order. A
 * subscription lasts as long as the value that holds it.
 */
#include <gmock/gmock.h>

#include "engine/base/Event.h"

namespace zorvane {
namespace {

struct EventTest : testing::Test {
    auto Say(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string Raise() {
        event.Raise();
        return std::exchange(heard, {});
    }

    std::string heard;
    Event<> event;
};

TEST_F(EventTest, ASubscriptionIsAValue) {
    Subscription a = event.Subscribe(Say('a'));
    Subscription b = event.Subscribe(Say('b'));
    {
        const Subscription moved = std::move(b);
        EXPECT_EQ(Raise(), "ab");
        a = event.Subscribe(Say('c'));
        // The assignment dropped the handler of a, and its replacement joined at the end, after b.
        EXPECT_EQ(Raise(), "bc");
    }
    EXPECT_EQ(Raise(), "c");
    EXPECT_EQ(event.SubscriberCount(), 1);
}

TEST_F(EventTest, TheProcessCountsEverySubscriptionInPlace) {
    const int before = EventBase::AllSubscriberCount();
    Subscription replaced = event.Subscribe(Say('a'));
    replaced = event.Subscribe(Say('b'));
    Subscription outlived;
    {
        Event<> shortLived;
        outlived = shortLived.Subscribe(Say('c'));
        const Subscription dropped = shortLived.Subscribe(Say('d'));
        // Three are in place: the replacement, the one that outlives its event and the one about
        // to be dropped. The replaced one no longer counts.
        EXPECT_EQ(EventBase::AllSubscriberCount(), before + 3);
    }
    EXPECT_EQ(EventBase::AllSubscriberCount(), before + 1)
        << "an event that dies takes its subscriptions along";
    // Resetting a subscription whose event is gone must not lower the count a second time.
    outlived.Reset();
    replaced.Reset();
    EXPECT_EQ(EventBase::AllSubscriberCount(), before);
}

TEST_F(EventTest, ARaiseSkipsHandlersAddedOrRemovedDuringIt) {
    Subscription first, removed, added;
    first = event.Subscribe([&] {
        first.Reset();
        removed.Reset();
        added = event.Subscribe(Say('+'));
        heard += 'a';
    });
    removed = event.Subscribe(Say('-'));
    const Subscription last = event.Subscribe(Say('z'));
    EXPECT_EQ(Raise(), "az");
    EXPECT_EQ(Raise(), "z+");
}

TEST_F(EventTest, AHandlerMayRaiseAgain) {
    Subscription once;
    once = event.Subscribe([&] {
        // Without this the nested raise would call this handler again without end. The inner raise
        // gives "bc", then the outer one goes on with its own "bc".
        once.Reset();
        event.Raise();
    });
    const Subscription b = event.Subscribe(Say('b'));
    const Subscription c = event.Subscribe(Say('c'));
    EXPECT_EQ(Raise(), "bcbc");
}

TEST_F(EventTest, AHandlerMayDestroyTheEvent) {
    auto doomed = std::make_unique<Event<>>();
    Subscription killer;
    killer = doomed->Subscribe([&] {
        killer.Reset();
        doomed.reset();
        // The handler still uses its captures after its subscription and its event are gone, so it
        // has to outlive its own call.
        heard += 'a';
    });
    const Subscription survivor = doomed->Subscribe(Say('b'));
    doomed->Raise();
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(survivor);
}

TEST_F(EventTest, ADroppedHandlerMayOwnAnotherSubscription) {
    Subscription owner;
    // Once the local pointer is given up, the handler holds the only reference to the subscription
    // of c. Dropping the handler therefore drops c too, but not before the raise is over: c is
    // still heard once.
    auto owned = std::make_shared<Subscription>();
    const Subscription a = event.Subscribe(Say('a'));
    owner = event.Subscribe([&owner, owned] { owner.Reset(); });
    const Subscription b = event.Subscribe(Say('b'));
    *std::exchange(owned, nullptr) = event.Subscribe(Say('c'));
    const Subscription d = event.Subscribe(Say('d'));
    EXPECT_EQ(Raise(), "abcd");
    EXPECT_EQ(Raise(), "abd");
}

TEST(Query, AnswersWithNothingOnceItsOwnerIsGone) {
    Query<int, int> twice;
    Subscription owner = twice.Subscribe([](int n) { return 2 * n; });
    EXPECT_EQ(twice.Ask(4), 8);
    owner.Reset();
    EXPECT_EQ(twice.Ask(4), 0);
}

}  // namespace
}  // namespace zorvane

/*
 * Covers how events keep, call and drop their handlers, above all when the list changes while a
 * raise is under way. Handlers leave a trace in a list of strings or a count, which the tests
 * compare with the expected calls and their order. A handler bound as a member function and an
 * object is taken off by naming the same pair, while a lambda is taken off by the token its
 * subscription returned. Further tests cover owners destroyed without unsubscribing, and the split
 * in UiEvent between authored handlers and those attached by code.
 */
#include "platform/engine/Event.h"

#include "platform/engine/Component.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Event;
using Engine::UiEvent;

// Appends its name, followed by the value in OnValue, to a list it does not own. Listeners sharing
// one list show the order of calls among them.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void OnClick() { calls->push_back(name); }
};

TEST(EventTest, RaisesHandlersInSubscriptionOrderAndUnsubscribesOneMatch) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> event;
    event.Raise(0); // nobody listens: nothing happens
    event.Subscribe<&Listener::OnValue>(&a);
    event.Subscribe<&Listener::OnValue>(&b);
    event.Subscribe<&Listener::OnValue>(&a);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    // The list was a, b, a. The calls a2, b2 show that the later binding of a went; without the
    // first one the order would have been b2, a2.
    event.Unsubscribe<&Listener::OnValue>(&a);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"})) << "exactly one matching binding goes";
    Listener stranger{&calls, "c"};
    event.Unsubscribe<&Listener::OnValue>(&stranger); // never subscribed: nothing goes
    EXPECT_EQ(event.HandlerCount(), 2);
}

TEST(EventTest, ARaiseCallsTheHandlersPresentWhenItBegan) {
    std::vector<std::string> calls;
    Event<> event;
    // Declared before the first handler, which captures it by reference, and filled in below
    // before the event is raised.
    Engine::HandlerToken second;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back("added during the raise"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    // The second handler was taken off before its turn but still runs, since it was listed when
    // the raise began; the added one has to wait for the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The first handler runs again here: its token now names a handler already gone, and it adds
    // another one that this raise does not call.
    event.Raise();
    EXPECT_EQ(calls.back(), "added during the raise");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "second"), 0);
}

TEST(EventTest, ARaiseInsideARaiseSeesTheRemovalsMadeBeforeItBegan) {
    std::vector<std::string> calls;
    Event<int> event;
    Engine::HandlerToken last;
    Engine::HandlerToken outerOnly;
    event.Subscribe([&](int depth) {
        calls.push_back("raiser" + std::to_string(depth));
        if (depth == 0) {
            event.Unsubscribe(outerOnly);
            event.Raise(1);
        } else {
            event.Unsubscribe(last);
        }
    });
    outerOnly = event.Subscribe([&](int depth) { calls.push_back("outer-only" + std::to_string(depth)); });
    last = event.Subscribe([&](int depth) { calls.push_back("last" + std::to_string(depth)); });
    event.Raise(0);
    // The inner raise begins after outerOnly was taken off, so it skips it, yet it still calls
    // last, which is removed only once that raise is running. The outer raise began with all three
    // and calls them all.
    EXPECT_EQ(calls, (std::vector<std::string>{"raiser0", "raiser1", "last1", "outer-only0", "last0"}));
    EXPECT_EQ(event.HandlerCount(), 1);
}

TEST(EventTest, AHandlerMayDestroyTheEventItIsCalledFromAndTheRaiseGoesOn) {
    std::vector<std::string> calls;
    auto event = std::make_unique<Event<>>();
    event->Subscribe([&] {
        calls.push_back("first");
        // The event is gone from here on, but the raise still needs the second handler, so what it
        // walks has to outlive the event object.
        event.reset();
    });
    event->Subscribe([&] { calls.push_back("second"); });
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(EventTest, RaisingCopiesNothingEvenWhenAHandlerTakesItselfOff) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds count their own allocations";
#endif
    std::vector<std::string> calls;
    // Room taken in advance keeps the listener's own push_back from growing the list while
    // allocations are counted.
    calls.reserve(8);
    Listener a{&calls, "a"};
    Event<int> event;
    event.Subscribe<&Listener::OnValue>(&a);
    int raised = 0;
    const Engine::HandlerToken counting = event.Subscribe([&](int) { ++raised; });
    // Takes its own binding off in the first raise, so the second raise already runs over a
    // shorter list.
    struct SelfRemover {
        Event<int>* event;
        void OnValue(int) { event->Unsubscribe<&SelfRemover::OnValue>(this); }
    } remover{&event};
    event.Subscribe<&SelfRemover::OnValue>(&remover);

    // Counting starts after the subscriptions, which may allocate; only the two raises are
    // measured.
    const Testing::AllocationCounter counter;
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(event.HandlerCount(), 2);
    event.Unsubscribe(counting);
}

class Counter : public Engine::Component {
public:
    int count = 0;
    void Bump() { ++count; }
};

class EventOnObjectsTest : public Testing::WorldFixture {};

TEST_F(EventOnObjectsTest, HandlersOfDestroyedComponentsAreSkipped) {
    auto& counter = Make("counter").AddComponent<Counter>();
    Event<> event;
    event.Subscribe<&Counter::Bump>(&counter);
    world.Destroy(counter.GetGameObject());
    // Destruction waits for the end of the frame, so this step is what frees the component. The
    // counter reference must not be used after it.
    Step();
    event.Raise(); // would touch freed memory if it were called
    SUCCEED();
}

TEST_F(EventOnObjectsTest, AHandlerOfADestroyedOwnerLeavesTheListAtTheNextRaise) {
    auto& kept = Make("kept").AddComponent<Counter>();
    auto& forgotten = Make("forgotten").AddComponent<Counter>();
    Event<> event;
    event.Subscribe<&Counter::Bump>(&forgotten);
    event.Subscribe<&Counter::Bump>(&kept);
    world.Destroy(forgotten.GetGameObject());
    Step();
    ASSERT_EQ(event.HandlerCount(), 2) << "still listed until the event is raised";
    event.Raise();
    EXPECT_EQ(event.HandlerCount(), 1);
    EXPECT_EQ(kept.count, 1);
    EXPECT_TRUE(event.IsSubscribed<&Counter::Bump>(&kept));
}

TEST_F(EventOnObjectsTest, OwnersThatNeverUnsubscribeDoNotGrowAnEventThatIsNeverRaised) {
    Event<> event;
    auto& kept = Make("kept").AddComponent<Counter>();
    event.Subscribe<&Counter::Bump>(&kept);
    // Each owner goes without unsubscribing. If their handlers stayed, 101 would be listed at the
    // end; at most the kept one and the last forgotten one may remain.
    for (int i = 0; i < 100; ++i) {
        auto& forgotten = Make("forgotten").AddComponent<Counter>();
        event.Subscribe<&Counter::Bump>(&forgotten);
        world.Destroy(forgotten.GetGameObject());
        Step();
    }
    // Before the list grows, the handlers of destroyed owners leave it.
    EXPECT_LE(event.HandlerCount(), 2);
    event.Raise();
    EXPECT_EQ(event.HandlerCount(), 1);
    EXPECT_EQ(kept.count, 1);
}

TEST(EventTest, SubscribingOnceLeavesTheBindingListedOnceAndLast) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> event;
    event.SubscribeOnce<&Listener::OnValue>(&a);
    event.Subscribe<&Listener::OnValue>(&b);
    // The binding of a is already listed ahead of b. Subscribing it once more moves it behind b,
    // which gives b1, a1.
    event.SubscribeOnce<&Listener::OnValue>(&a);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1", "a1"}));

    calls.clear();
    UiEvent<> click;
    click.AttachAuthored<&Listener::OnClick>(&a);
    // The authored handler has the same binding, but attaching once neither replaces it nor counts
    // it: a is called twice while AttachedCount is 1.
    click.AttachOnce<&Listener::OnClick>(&a);
    click.AttachOnce<&Listener::OnClick>(&a);
    click.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"})) << "the authored handler and one attached";
    EXPECT_EQ(click.AttachedCount(), 1);
}

TEST(UiEventTest, ClearTakesOffCodeHandlersButLeavesAuthoredOnes) {
    std::vector<std::string> calls;
    Listener authored{&calls, "authored"};
    Listener code{&calls, "code"};
    UiEvent<> click;
    click.AttachAuthored<&Listener::OnClick>(&authored);
    click.Attach<&Listener::OnClick>(&code);
    click.Attach<&Listener::OnClick>(&code);
    click.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "code", "code"}));

    calls.clear();
    // Both attachments of code go in one call, unlike Unsubscribe on an Event, which takes off a
    // single match.
    click.Detach<&Listener::OnClick>(&code);
    click.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"authored"})) << "detach takes off every attachment of the binding";

    click.Attach<&Listener::OnClick>(&code);
    click.Clear();
    calls.clear();
    click.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"authored"}));
}

} // namespace

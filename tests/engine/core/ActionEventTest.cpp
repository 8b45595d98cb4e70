/*
 * Pins down when two callable wrappers compare equal and what a list of them does when invoked.
 * Equality matters because a listener is removed by value: an action bound afresh to the same
 * method and receiver has to match the one registered earlier. The first tests compare and call
 * actions directly; the later ones put them into an event and check repeated registration, removal
 * and additions made during a call. The last test uses the headless fixture, since it destroys a
 * game object while a listener still points at it.
 */
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace {

struct Receiver {
    int hits = 0;
    void OnHit(int amount) { hits += amount; }
    void OnOther(int) {}
};

void FreeHandler(int) {}

TEST(ActionTest, EqualityFollowsHandlerAndReceiver) {
    Receiver a, b;
    // Held in a variable so that a table row can compare it with its own copy. The two lambdas
    // written out in a later row have separate closure types, which is why equal bodies do not
    // make them equal.
    auto lambda = engine::Action<int>([](int) {});
    const struct {
        const char* what;
        engine::Action<int> left, right;
        bool equal;
    } cases[] = {
        {"same method, same receiver, made twice", engine::Action<int>::Bind<&Receiver::OnHit>(&a),
         engine::Action<int>::Bind<&Receiver::OnHit>(&a), true},
        {"same method, other receiver", engine::Action<int>::Bind<&Receiver::OnHit>(&a),
         engine::Action<int>::Bind<&Receiver::OnHit>(&b), false},
        {"other method, same receiver", engine::Action<int>::Bind<&Receiver::OnHit>(&a),
         engine::Action<int>::Bind<&Receiver::OnOther>(&a), false},
        {"a lambda and its copy", lambda, lambda, true},
        {"two lambdas with the same body", engine::Action<int>([](int) {}), engine::Action<int>([](int) {}), false},
        {"the same free function", engine::Action<int>(&FreeHandler), engine::Action<int>(&FreeHandler), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST(ActionTest, BoundActionCallsTheReceiver) {
    Receiver receiver;
    engine::Action<int>::Bind<&Receiver::OnHit> (&receiver)(5);
    EXPECT_EQ(receiver.hits, 5);
    engine::Action<int> empty;
    empty(3);  // an empty action does nothing
    EXPECT_FALSE(empty);
}

TEST(EventTest, InvokesInOrderAndRemovesTheLastEqualListener) {
    std::vector<int> calls;
    engine::Event<int> event;
    Receiver receiver;
    event.AddListener([&](int v) { calls.push_back(v); });
    event.AddListener(engine::Action<int>::Bind<&Receiver::OnHit>(&receiver));
    event.AddListener(engine::Action<int>::Bind<&Receiver::OnHit>(&receiver));
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(receiver.hits, 4) << "registered twice, called twice";
    // This freshly bound action equals both registered ones, yet one goes: the next call of 1
    // takes the hits from 4 to 5, where removing both would leave 4.
    event.RemoveListener(engine::Action<int>::Bind<&Receiver::OnHit>(&receiver));
    event.Invoke(1);
    EXPECT_EQ(receiver.hits, 5) << "one removal leaves one copy";
    event.RemoveAllListeners();
    event.Invoke(1);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(EventTest, ListenersAddedDuringInvokeWaitForTheNextInvoke) {
    engine::Event<> event;
    int late = 0;
    // The outer listener adds one more on each call. The second Invoke therefore runs the one
    // added by the first and adds another that stays uncalled, which makes late 1 and not 2.
    event.AddListener([&] { event.AddListener([&] { ++late; }); });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

struct View : engine::Behaviour {
    int hits = 0;
    void OnHit(int amount) { hits += amount; }
};

using BoundListenerTest = test::HeadlessTest;

TEST_F(BoundListenerTest, ADestroyedReceiverIsSkippedButStillCountsForRemoval) {
    engine::Event<int> event;
    View* view = engine::GameObject::Create("View")->AddComponent<View>();
    const auto bound = engine::Action<int>::Bind<&View::OnHit>(view);
    event.AddListener(bound);
    event.Invoke(2);
    EXPECT_EQ(view->hits, 2);
    engine::Object::Destroy(view->gameObject());
    RunFrames(1);
    event.Invoke(3);  // the view never removed itself; its memory is gone
    // The entry of a dead receiver stays in the list and is passed over when invoking; the kept
    // copy in bound still compares equal to it.
    EXPECT_EQ(event.Count(), 1u);
    event.RemoveListener(bound);
    EXPECT_TRUE(event.Empty());
}

}  // namespace

/*
 * Checks Installed, a slot that holds a pointer to an interface implementation and reads as empty
 * once that implementation is gone. The tests install a plain object or a component, then remove,
 * replace or destroy it and look at what the slot returns. For a component, the slot follows the
 * life of the owning object, which ends with the frame in which it is destroyed.
 */
#include "framework/Installed.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane {
namespace {

// The interface has no tie to engine objects. Of its two implementations only one is a component,
// and the slot has to handle both.
class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Count() const = 0;
};

class PlainCounter : public ICounter {
public:
    int Count() const override { return 1; }
};

class CounterComponent : public engine::Behaviour, public ICounter {
public:
    int Count() const override { return 2; }
};

using InstalledTest = test::HeadlessTest;

TEST_F(InstalledTest, EmptyUntilSomethingIsInstalled) {
    Installed<ICounter> counter;
    EXPECT_EQ(counter.Get(), nullptr);
    EXPECT_FALSE(counter);
    PlainCounter plain;
    counter.Install(&plain);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->Count(), 1);
}

TEST_F(InstalledTest, AComponentCountsAsRemovedOnceItsObjectIsDestroyed) {
    Installed<ICounter> counter;
    engine::GameObject* owner = engine::GameObject::Create("Counter");
    counter.Install(owner->AddComponent<CounterComponent>());
    EXPECT_EQ(counter->Count(), 2);
    engine::Object::Destroy(owner);
    EXPECT_TRUE(counter) << "a destroyed object stays usable until the end of the frame";
    RunFrames(1);
    EXPECT_EQ(counter.Get(), nullptr) << "gone with its scene, not dangling";
}

TEST_F(InstalledTest, RemoveTakesOutOnlyTheInstalledOne) {
    Installed<ICounter> counter;
    PlainCounter first;
    PlainCounter second;
    counter.Install(&first);
    counter.Remove(&second);
    EXPECT_EQ(counter.Get(), &first) << "a stale owner's removal leaves its successor in place";
    counter.Remove(&first);
    EXPECT_EQ(counter.Get(), nullptr);
}

TEST_F(InstalledTest, ReplacingAComponentWithAPlainOneForgetsTheOldOwner) {
    Installed<ICounter> counter;
    engine::GameObject* owner = engine::GameObject::Create("Counter");
    counter.Install(owner->AddComponent<CounterComponent>());
    PlainCounter plain;
    counter.Install(&plain);
    // The old component's object dies while the plain counter is installed. If the slot still
    // watched that owner, it would wrongly read as empty.
    engine::Object::Destroy(owner);
    RunFrames(1);
    EXPECT_EQ(counter.Get(), &plain);
}

}  // namespace
}  // namespace Corvane

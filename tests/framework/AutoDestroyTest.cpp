/*
 * Checks when an AutoDestroy component switches off or destroys its object, in simulated time.
 * Make creates an object with the component's fields filled in, Seconds advances the runner, and
 * the tests then read the object's active flag or a Ref to it. The two modes treat an early
 * deactivation differently: a pending disable is dropped with it, while a pending destruction
 * still goes ahead.
 */
#include "framework/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane {
namespace {

using engine::GameObject;

// Frames of 0.1 s make the delays land on exact frames.
class AutoDestroyTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        runner = engine::HeadlessRunner(0.1);
    }

    // The construction scope stays open until the return, so the component is added and its three
    // fields are set within it.
    AutoDestroy* Make(bool disableOnly, float delay, bool isOverride = false) {
        engine::ConstructionScope construction;
        auto* object = GameObject::Create("Effect");
        auto* component = object->AddComponent<AutoDestroy>();
        component->disableOnly = disableOnly;
        component->delay = delay;
        component->isOverride = isOverride;
        return component;
    }

    // Adding 0.5 before the cast rounds to the nearest frame, so 1.9 s is 19 frames even if the
    // product falls just below 19.
    void Seconds(double seconds) { runner.RunFrames(static_cast<int>(seconds * 10 + 0.5)); }
};

TEST_F(AutoDestroyTest, DisableOnlyDeactivatesTheDelayAfterEachActivation) {
    GameObject* object = Make(true, 2.0f)->gameObject();
    Seconds(1.9);
    EXPECT_TRUE(object->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(object->activeSelf());

    object->SetActive(true);
    Seconds(1.9);
    EXPECT_TRUE(object->activeSelf()) << "a new activation starts a new delay";
    Seconds(0.2);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(AutoDestroyTest, DeactivatingEarlyCancelsThePendingCall) {
    GameObject* object = Make(true, 2.0f)->gameObject();
    Seconds(1.0);
    object->SetActive(false);
    object->SetActive(true);
    Seconds(1.5);
    EXPECT_TRUE(object->activeSelf()) << "the first delay must not end the second activation";
    // Now 2.1 s have passed since the second activation, just over its 2 s delay. At the check
    // above, 2.5 s had passed since the first one.
    Seconds(0.6);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(AutoDestroyTest, WithOverrideNothingHappensUntilDestroyTrigger) {
    AutoDestroy* component = Make(true, 1.0f, true);
    Seconds(3.0);
    EXPECT_TRUE(component->gameObject()->activeSelf());
    component->DestroyTrigger();
    Seconds(1.1);
    EXPECT_FALSE(component->gameObject()->activeSelf());
}

TEST_F(AutoDestroyTest, DestroyModeDestroysAfterTheDelayEvenWhenDeactivatedMeanwhile) {
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    engine::Ref<GameObject> object = Make(false, 1.0f)->gameObject();
    Seconds(0.5);
    object->SetActive(false);
    EXPECT_TRUE(object);
    Seconds(0.6);
    EXPECT_FALSE(object) << "a destruction once scheduled is not cancelled";
}

TEST_F(AutoDestroyTest, DisableMeIsReachableByName) {
    AutoDestroy* component = Make(true, 5.0f, true);
    EXPECT_TRUE(component->gameObject()->SendMessage("DisableMe"));
    EXPECT_FALSE(component->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Corvane

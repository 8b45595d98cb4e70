/*
 * Pins down how long engine objects live and what a Ref shows of it. Destroy only asks for the
 * end; the object stays usable until the frame finishes, and from then on each Ref to it, to its
 * children or to their components reads as empty. The tests therefore create, take a Ref, call
 * Destroy, run a frame and look at the Ref, not at the raw pointer.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/HeadlessTest.h"

namespace {

using ObjectTest = test::HeadlessTest;

struct Marker : engine::Behaviour {};

TEST_F(ObjectTest, EveryObjectHasItsOwnId) {
    engine::GameObject* first = engine::GameObject::Create("A");
    engine::GameObject* second = engine::GameObject::Create("B");
    EXPECT_NE(first->GetInstanceID(), second->GetInstanceID());
    EXPECT_NE(first->transform()->GetInstanceID(), first->GetInstanceID());
}

TEST_F(ObjectTest, IdsCountTheSameWayInEveryRuntime) {
    // Only the number is carried over the restart, so nothing that belongs to the first runtime is
    // touched afterwards.
    const std::uint64_t first = engine::GameObject::Create("A")->GetInstanceID();
    RestartRuntime();
    EXPECT_EQ(engine::GameObject::Create("A")->GetInstanceID(), first) << "so runs with one seed match";
}

TEST_F(ObjectTest, RefEmptiesAtTheEndOfTheFrameOfDestroy) {
    engine::GameObject* object = engine::GameObject::Create("Thing");
    engine::Ref<engine::GameObject> ref = object;
    engine::Object::Destroy(object);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    EXPECT_EQ(object->name(), "Thing") << "the object stays usable until then";
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ObjectTest, RefsToChildrenAndComponentsEmptyWithTheirParent) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child", parent->transform());
    engine::Ref<Marker> marker = child->AddComponent<Marker>();
    engine::Ref<engine::GameObject> childRef = child;
    // Only the parent is named here; the child and the Marker on it must go through the hierarchy.
    engine::Object::Destroy(parent);
    RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(marker);
}

TEST_F(ObjectTest, DestroyingOnlyAComponentKeepsTheObject) {
    engine::GameObject* object = engine::GameObject::Create("Thing");
    engine::Ref<Marker> marker = object->AddComponent<Marker>();
    // Passing the component instead of its object limits the destruction to that component.
    engine::Object::Destroy(marker.Get());
    RunFrames(1);
    EXPECT_FALSE(marker);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(ObjectTest, RefConvertsToABaseAndComparesByTarget) {
    Marker* marker = engine::GameObject::Create("M")->AddComponent<Marker>();
    engine::Ref<Marker> derived = marker;
    engine::Ref<engine::Behaviour> base = derived;
    EXPECT_EQ(base.Get(), marker);
    EXPECT_TRUE(derived == engine::Ref<Marker>(marker));
    EXPECT_TRUE(engine::Ref<Marker>() == nullptr);
}

// Reads its object's Transform while it is being freed, as body and collider wrappers do.
struct PlaceReader : engine::Behaviour {
    explicit PlaceReader(float* out) : lastX(out) {}
    // Writes through a pointer into the test's own variable, since the component itself is gone
    // when the test checks. That variable must outlive the component.
    ~PlaceReader() override { *lastX = transform()->position().x; }
    float* lastX;
};

TEST_F(ObjectTest, AComponentGoingAwayCanStillReadItsTransform) {
    float lastX = 0.0f;
    engine::GameObject* object = engine::GameObject::Create("Body");
    object->transform()->SetPosition({4, 0});
    object->AddComponent<PlaceReader>(&lastX);
    engine::Object::Destroy(object);
    RunFrames(1);
    EXPECT_FLOAT_EQ(lastX, 4.0f) << "components go newest first, the Transform last";
}

TEST_F(ObjectTest, DestroyingTwiceOrNullIsHarmless) {
    engine::GameObject* object = engine::GameObject::Create("Twice");
    engine::Ref<engine::GameObject> ref = object;
    engine::Object::Destroy(object);
    // The second call comes in the same frame, while the object still exists. Two frames then run,
    // so a request left over from the first would show up in the second.
    engine::Object::Destroy(object);
    engine::Object::Destroy(nullptr);
    RunFrames(2);
    EXPECT_FALSE(ref);
}

}  // namespace

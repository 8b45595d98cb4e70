/*
 * Exercises the game object as a holder of components and as a node in a tree: lookup by type,
 * searches up and down the hierarchy, active state, lookup by name and tag, and operations called
 * by name. The tests build small trees with GameObject::Create, whose second argument is the
 * parent's transform. An object has an active flag of its own, but it is active in the hierarchy
 * only while its ancestors are on too, and the searches leave inactive objects out unless told
 * otherwise.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "tests/support/HeadlessTest.h"

namespace {

using GameObjectTest = test::HeadlessTest;

struct Weapon : engine::Behaviour {};
// Derives from Weapon so that a lookup by base type can be checked apart from one by exact type.
struct Gun : Weapon {};
struct Shield : engine::Behaviour {};

TEST_F(GameObjectTest, ComponentsAreFoundByTypeIncludingBaseTypes) {
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    Gun* gun = unit->AddComponent<Gun>();
    EXPECT_EQ(unit->GetComponent<Gun>(), gun);
    EXPECT_EQ(unit->GetComponent<Weapon>(), gun);
    EXPECT_EQ(unit->GetComponent<Shield>(), nullptr);
    // The test adds no transform itself: Create gives the object one, and it is found like other
    // components.
    EXPECT_EQ(unit->GetComponent<engine::Transform>(), unit->transform());
    EXPECT_EQ(gun->gameObject(), unit);
    EXPECT_EQ(gun->name(), "Unit") << "a component is named after its object";
}

TEST_F(GameObjectTest, ASecondTransformIsRefusedAndTheFirstIsHandedBack) {
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    // In place before the refused call, because the error is logged during that call.
    engine::LogCapture capture;
    engine::Transform* second = unit->AddComponent<engine::Transform>();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Unit' already has a Transform"));
    EXPECT_EQ(second, unit->transform()) << "the caller gets a live transform, not the refused one";
    second->SetLocalPosition({1, 2});
    // The one component is the transform that came with the object; the refused one left no entry
    // behind.
    EXPECT_EQ(unit->components().size(), 1u);
}

TEST_F(GameObjectTest, ChildrenAndParentsAreSearched) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* middle = engine::GameObject::Create("Middle", root->transform());
    engine::GameObject* leaf = engine::GameObject::Create("Leaf", middle->transform());
    // The leaf gets its gun before the middle object does. Finding the middle one first therefore
    // shows that the place in the tree decides, not the order of creation.
    Gun* leafGun = leaf->AddComponent<Gun>();
    Shield* rootShield = root->AddComponent<Shield>();
    Gun* middleGun = middle->AddComponent<Gun>();

    EXPECT_EQ(root->GetComponentInChildren<Gun>(), middleGun) << "depth first, nearest first";
    EXPECT_EQ(root->GetComponentsInChildren<Gun>().size(), 2u);
    // The search climbs from the leaf past the middle object, which has no shield, up to the root.
    EXPECT_EQ(leaf->GetComponentInParent<Shield>(), rootShield);
    EXPECT_EQ(leaf->GetComponentInParent<Gun>(), leafGun) << "the object itself counts";

    // This hides the leaf as well, although its own flag is still on, so neither gun is found
    // without the argument that includes inactive objects.
    middle->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Gun>(), nullptr) << "inactive children are skipped";
    EXPECT_EQ(root->GetComponentInChildren<Gun>(true), middleGun);
    EXPECT_EQ(root->GetComponentsInChildren<Gun>(true).size(), 2u);
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
    root->SetActive(false);
    // The child's own flag is untouched by the parent; only the combined state changes.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(GameObjectTest, ABehaviourIsActiveAndEnabledWhileItAndEveryAncestorAreOn) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* other = engine::GameObject::Create("Other");
    engine::GameObject* child = engine::GameObject::Create("Child", root->transform());
    auto* gun = child->AddComponent<Gun>();
    EXPECT_TRUE(gun->isActiveAndEnabled());
    root->SetActive(false);
    EXPECT_FALSE(gun->isActiveAndEnabled()) << "an ancestor switched off";
    // Neither the child's flag nor the gun's was touched since the root went off, so the change of
    // parent alone turns the gun back on.
    child->transform()->SetParent(other->transform());
    EXPECT_TRUE(gun->isActiveAndEnabled()) << "moved under an active parent";
    gun->SetEnabled(false);
    EXPECT_FALSE(gun->isActiveAndEnabled());
    // With the gun disabled and its parent inactive, both conditions fail. Enabling the gun mends
    // one of them, and it stays off until the parent is active again.
    other->SetActive(false);
    gun->SetEnabled(true);
    EXPECT_FALSE(gun->isActiveAndEnabled()) << "enabled under an inactive parent";
    other->SetActive(true);
    EXPECT_TRUE(gun->isActiveAndEnabled());
    auto* added = root->AddComponent<Gun>();
    EXPECT_FALSE(added->isActiveAndEnabled()) << "added to an inactive object";
}

TEST_F(GameObjectTest, FindByNameAndTagSeesOnlyActiveObjects) {
    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    enemy->SetTag("Enemy");
    engine::GameObject* second = engine::GameObject::Create("Enemy");
    second->SetTag("Enemy");
    engine::GameObject::Create("Shield")->SetTag("Shield");

    EXPECT_EQ(engine::GameObject::Find("Enemy"), enemy) << "first in creation order";
    EXPECT_EQ(engine::GameObject::FindWithTag("Shield")->name(), "Shield");
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
    // With the first match switched off, the search by name moves on to the next object called the
    // same.
    enemy->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("Enemy"), second);
    EXPECT_EQ(engine::GameObject::Find("Nobody"), nullptr);
    EXPECT_TRUE(second->CompareTag("Enemy"));
}

TEST_F(GameObjectTest, TagAndLayerDefaults) {
    engine::GameObject* object = engine::GameObject::Create();
    EXPECT_EQ(object->tag(), "Untagged");
    EXPECT_EQ(object->layer(), 0);
    object->SetLayer(9);
    EXPECT_EQ(object->layer(), 9);
}

struct Listener : engine::Behaviour {
    int calls = 0;
    void Awake() override {
        // Awake runs while the component is being added to an active object, so the operation is
        // known before the test sends the message.
        RegisterOperation("Ping", [this] { ++calls; });
    }
};

TEST_F(GameObjectTest, SendMessageReachesEveryBehaviourThatRegisteredTheOperation) {
    engine::GameObject* object = engine::GameObject::Create();
    Listener* first = object->AddComponent<Listener>();
    Listener* second = object->AddComponent<Listener>();
    EXPECT_TRUE(object->SendMessage("Ping"));
    // The result tells whether a behaviour took the message; neither listener registered this
    // name.
    EXPECT_FALSE(object->SendMessage("Pong"));
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
}

}  // namespace

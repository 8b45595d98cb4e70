#include "framework/PooledObjectList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ObjectPooler.h"
#include "framework/Pooler.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace Corvane::Vessik {
namespace {

using engine::GameObject;

// What the free index must always agree with: the walk over every copy.
GameObject* FirstFreeByScan(const PooledObjectList& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject* copy = list[i];
        if (copy == nullptr) continue;
        const auto* pooler = copy->GetComponent<Pooler>();
        if (pooler != nullptr && pooler->id == key && !copy->activeInHierarchy()) return copy;
    }
    return nullptr;
}

class PooledObjectListTest : public test::HeadlessTest {
protected:
    GameObject* AddCopy(const std::string& key, bool active = false) {
        GameObject* copy = GameObject::Create(key);
        copy->AddComponent<Pooler>()->id = key;
        copy->SetActive(active);
        list.Add(copy);
        return copy;
    }

    PooledObjectList list;
};

TEST_F(PooledObjectListTest, FindsTheFirstInactiveCopyOfTheKeyInListOrder) {
    AddCopy("a", true);
    GameObject* b = AddCopy("b");
    GameObject* a2 = AddCopy("a");
    GameObject* a3 = AddCopy("a");
    EXPECT_EQ(list.FirstFree("a"), a2);
    EXPECT_EQ(list.FirstFree("b"), b);
    EXPECT_EQ(list.FirstFree("c"), nullptr);
    a2->SetActive(true);
    EXPECT_EQ(list.FirstFree("a"), a3);
}

TEST_F(PooledObjectListTest, ACopyWithoutPoolerIsNeverFree) {
    GameObject* bare = GameObject::Create("bare");
    bare->SetActive(false);
    list.Add(bare);
    EXPECT_EQ(list.FirstFree(""), nullptr);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(PooledObjectListTest, APoolerSwitchedOffByHandStillLetsItsCopyBeFound) {
    GameObject* copy = AddCopy("a", true);
    copy->GetComponent<Pooler>()->SetEnabled(false);
    EXPECT_EQ(list.FirstFree("a"), nullptr);
    copy->SetActive(false);
    EXPECT_EQ(list.FirstFree("a"), copy);
}

TEST_F(PooledObjectListTest, ACopyInUseGivenAnotherKeyReturnsUnderThatKey) {
    GameObject* copy = AddCopy("a", true);
    copy->GetComponent<Pooler>()->id = "b";
    copy->SetActive(false);
    EXPECT_EQ(list.FirstFree("a"), nullptr);
    EXPECT_EQ(list.FirstFree("b"), copy);
}

TEST_F(PooledObjectListTest, ClearedListsNoLongerHearFromTheirCopies) {
    GameObject* copy = AddCopy("a", true);
    list.Clear();
    copy->SetActive(false);
    EXPECT_EQ(list.FirstFree("a"), nullptr);
    EXPECT_EQ(list.size(), 0u);
}

// Random activations, parent switches, key changes, Pooler switches and destructions: after
// every step the index gives what a walk over every copy gives.
// Copies destroyed with their scene, level after level, must not pile up in the list; a
// copy that outlives them still reports its activation to its entry after it moved.
TEST_F(PooledObjectListTest, CopiesDestroyedOutsideThePoolDoNotPileUp) {
    GameObject* survivor = AddCopy("bullet", true);
    for (int level = 0; level < 100; ++level) {
        std::vector<GameObject*> levelCopies;
        for (int copy = 0; copy < 10; ++copy) levelCopies.push_back(AddCopy("bullet", true));
        for (GameObject* copy : levelCopies) engine::Object::Destroy(copy);
        RunFrames(1);
    }
    EXPECT_LE(list.size(), 2 * PooledObjectList::kFirstCompaction)
        << "1001 copies were added, one is left: the list stays near its live copies";
    EXPECT_EQ(list.FirstFree("bullet"), nullptr) << "the survivor is in use";
    survivor->SetActive(false);
    EXPECT_EQ(list.FirstFree("bullet"), survivor);
}

// Runs its callback when switched off, as an enemy that leaves an effect behind does.
class CallsOnDisable : public engine::Behaviour {
public:
    std::function<void()> onDisable;
    void OnDisable() override {
        if (onDisable) onDisable();
    }
};

// Sending every copy back while one of them spawns another on its way out: the spawn may
// tidy the list under the walk, and no copy may be left out in the scene.
TEST_F(PooledObjectListTest, SendingCopiesBackSurvivesASpawnThatTidiesTheList) {
    // Destroyed copies first, then the live ones, filling the list to where the next copy
    // added tidies it.
    for (std::size_t dead = 0; dead + 6 < PooledObjectList::kFirstCompaction; ++dead)
        engine::Object::Destroy(AddCopy("bullet", true));
    std::vector<engine::Ref<GameObject>> live;
    GameObject* spawner = AddCopy("enemy", true);
    live.push_back(spawner);
    for (int copy = 0; copy < 5; ++copy) live.push_back(AddCopy("bullet", true));
    RunFrames(1);
    spawner->AddComponent<CallsOnDisable>()->onDisable = [&] {
        if (live.size() == 6) live.push_back(AddCopy("effect", false));
    };

    ObjectPooler::BackToPools(list);
    for (const auto& copy : live) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->activeSelf()) << copy->name() << " was left in the scene";
    }
    EXPECT_EQ(list.size(), live.size()) << "the destroyed copies were dropped";
}

TEST_F(PooledObjectListTest, AgreesWithAFullScanUnderRandomChanges) {
    const std::vector<std::string> keys{"a", "b", "c"};
    std::mt19937 generator(42);
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator); };
    std::vector<GameObject*> holders;
    for (int i = 0; i < 4; ++i) holders.push_back(GameObject::Create("holder"));
    std::vector<engine::Ref<GameObject>> copies;
    for (int i = 0; i < 60; ++i) copies.push_back(AddCopy(keys[static_cast<std::size_t>(pick(3))], pick(2) == 0));

    for (int step = 0; step < 3000; ++step) {
        GameObject* copy = copies[static_cast<std::size_t>(pick(static_cast<int>(copies.size())))].Get();
        if (copy == nullptr) continue;
        switch (pick(8)) {
            case 0:
                copy->SetActive(true);
                break;
            case 1:
                copy->SetActive(false);
                break;
            case 2:
                holders[static_cast<std::size_t>(pick(4))]->SetActive(pick(2) == 0);
                break;
            case 3:
                copy->transform()->SetParent(holders[static_cast<std::size_t>(pick(4))]->transform());
                break;
            case 4:
                copy->transform()->SetParent(nullptr);
                break;
            case 5:
                copy->GetComponent<Pooler>()->SetEnabled(pick(2) == 0);
                break;
            case 6:
                // Keys change only on copies in use; the index hears of it when they are given back.
                if (copy->activeInHierarchy() && copy->GetComponent<Pooler>()->enabled())
                    copy->GetComponent<Pooler>()->id = keys[static_cast<std::size_t>(pick(3))];
                break;
            case 7:
                if (pick(10) == 0) {
                    engine::Object::Destroy(copy);
                    RunFrames(1);
                }
                break;
        }
        if (pick(20) == 0) copies.push_back(AddCopy(keys[static_cast<std::size_t>(pick(3))]));
        for (const std::string& key : keys) {
            ASSERT_EQ(list.FirstFree(key), FirstFreeByScan(list, key)) << "step " << step << ", key " << key;
        }
    }
}

}  // namespace
}  // namespace Corvane::Vessik

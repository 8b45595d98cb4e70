/*
 * These tests drive PoolersManager through pooler assets built in memory, each asset a target plus
 * a list of keyed pools. The fixture registers the templates, creates a manager whose assets are
 * filled in before it wakes up, and hands back the copy list of its first asset. From there a test
 * typically spawns, deactivates or clears copies and compares object pointers, list sizes and log
 * lines. The manager is reached both through the returned pointer and through
 * PoolersManager::Ins(), and the tests depend on list order, because a spawn takes the first free
 * copy.
 */
#include "framework/PoolersManager.h"

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "framework/Pooler.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Vessik {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

// CountLines compares whole lines, so this has to match the logged text exactly. The last word is
// the target's name, which is why the test for the AI target spells out its own text.
constexpr const char* kNoKeyWarning = "Pool key does not exist in pooler for NONE";

// Remembers where its object stood when it was enabled.
class EnablePosition : public engine::Behaviour {
public:
    // Adds an entry on every enable, so a test can tell whether the manager activated a copy
    // before or after moving it.
    void OnEnable() override { positions.push_back(transform()->localPosition()); }
    std::vector<Vector3> positions;
};

// Counts lines equal to the text, not lines that contain it. The capture keeps its lines, so
// counts within one test add up: 1 after the first failed request, 2 after the second.
int CountLines(const LogCapture& capture, std::string_view text) {
    return static_cast<int>(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                                          [&](const LogCapture::Line& line) { return line.text == text; }));
}

// Uses one text for both the pool's name and its key. The name is copied first because the next
// line moves the string away; swapping the two would leave poolName with a moved-from value.
Pool MakePool(std::string id, std::string templateName, int quantity) {
    Pool pool;
    pool.poolName = id;
    pool.id = std::move(id);
    pool.templateObject = std::move(templateName);
    pool.startingQuantity = quantity;
    return pool;
}

// Returns a shared pointer so that a test can later check by identity which assets were picked.
// Every asset gets the same id, so only the target tells them apart here.
std::shared_ptr<ObjectPooler> MakePooler(PoolerTarget target, std::vector<Pool> pools) {
    auto pooler = std::make_shared<ObjectPooler>();
    pooler->id = "test";
    pooler->target = target;
    pooler->pools = std::move(pools);
    return pooler;
}

class PoolersManagerTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Registered anew for each test, so the test that clears all templates does not starve
        // those after it. Bullets carry the enable recorder, coins are bare objects.
        engine::Templates::Register("bullet", [](GameObject& root) { root.AddComponent<EnablePosition>(); });
        engine::Templates::Register("coin", [](GameObject&) {});
    }

    // The construction scope holds back the manager's wake-up until this method returns. Without
    // it the manager would wake inside AddComponent, before objectPoolers and
    // dontDestroyOnloadPool are set, and would pre-create nothing.
    PoolersManager* MakeManager(std::vector<std::shared_ptr<ObjectPooler>> poolers, bool survive = false) {
        engine::ConstructionScope construction;
        auto* manager = GameObject::Create("Pools")->AddComponent<PoolersManager>();
        manager->objectPoolers = std::move(poolers);
        manager->dontDestroyOnloadPool = survive;
        return manager;
    }

    PoolersManager* MakeBulletManager(int quantity) {
        return MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("bullet", "bullet", quantity)})});
    }

    // Returns a reference to the live list of the first asset, so a later size check sees growth
    // and clearing. It needs a manager with at least one asset.
    static const PooledObjectList& Copies(PoolersManager* manager) {
        return manager->poolerItems().front().pooledObjects;
    }
};

// Two bullets and three coins share one list because they belong to one asset, in the order of its
// pools. Indexes 0 and 1 are therefore bullets without a parent, and 2 to 4 are coins under the
// pool's starting parent.
TEST_F(PoolersManagerTest, WakingUpPreCreatesInactiveCopiesOfEveryPoolInOrder) {
    auto* parent = GameObject::Create("Parent")->transform();
    Pool coins = MakePool("coin", "coin", 3);
    coins.startingParent = parent;
    PoolersManager* manager = MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("bullet", "bullet", 2), coins})});

    ASSERT_EQ(PoolersManager::Ins(), manager);
    const PooledObjectList& copies = Copies(manager);
    ASSERT_EQ(copies.size(), 5u);
    const std::vector<std::string> ids{"bullet", "bullet", "coin", "coin", "coin"};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_FALSE(copies[i]->activeSelf()) << "copy " << i;
        EXPECT_EQ(copies[i]->GetComponent<Pooler>()->id, ids[i]) << "copy " << i;
        EXPECT_EQ(copies[i]->transform()->parent(), i < 2 ? nullptr : parent) << "copy " << i;
    }
}

// Pre-creation overwrites the id of a Pooler the template already carries instead of adding a
// second component. Copies made later by growth behave differently, as the test with the rocket
// key shows.
TEST_F(PoolersManagerTest, PreCreatedCopiesTakeThePoolKeyEvenWhenTheTemplateNamesAnother) {
    engine::Templates::Register("tagged", [](GameObject& root) { root.AddComponent<Pooler>()->id = "other"; });
    PoolersManager* manager = MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("shell", "tagged", 1)})});
    EXPECT_EQ(Copies(manager)[0]->GetComponent<Pooler>()->id, "shell");
    EXPECT_EQ(Copies(manager)[0]->GetComponents<Pooler>().size(), 1u);
}

// The second spawn is the one that proves the order: the copy was left at (4, 5, 0), its enable
// handler records that place, and only afterwards does it stand at (7, 0, 0).
TEST_F(PoolersManagerTest, SpawnHandsOutTheFirstFreeCopyActivatedBeforeItIsMoved) {
    PoolersManager* manager = MakeBulletManager(3);
    GameObject* first = manager->Spawn(PoolerTarget::NONE, "bullet", {4, 5, 0}, 30.0f);
    ASSERT_EQ(first, Copies(manager)[0]);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform()->localPosition(), Vector3(4, 5, 0));
    EXPECT_FLOAT_EQ(first->transform()->localRotation(), 30.0f);

    first->SetActive(false);
    GameObject* again = manager->Spawn(PoolerTarget::NONE, "bullet", {7, 0, 0});
    ASSERT_EQ(again, first);
    const auto& enabledAt = first->GetComponent<EnablePosition>()->positions;
    // Two spawns mean at least two enables. The last entry is read below, so an extra enable
    // during creation would do no harm.
    ASSERT_GE(enabledAt.size(), 2u);
    EXPECT_EQ(enabledAt.back(), Vector3(4, 5, 0)) << "enable handlers run while the copy is still at its old place";
    EXPECT_EQ(again->transform()->localPosition(), Vector3(7, 0, 0));
}

// The given position is local to the parent: with the parent at x = 10, a spawn at (1, 2, 0) ends
// up at (11, 2, 0) in the world.
TEST_F(PoolersManagerTest, SpawnWithAParentAttachesKeepingTheLocalValues) {
    PoolersManager* manager = MakeBulletManager(1);
    auto* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    GameObject* copy = manager->Spawn(PoolerTarget::NONE, "bullet", {1, 2, 0}, 0.0f, parent);
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(copy->transform()->position(), Vector3(11, 2, 0));
}

// With both copies in use, the third spawn appends one copy at index 2 and the list stays at three
// from then on, since later requests find freed copies.
TEST_F(PoolersManagerTest, AFullPoolGrowsByOneAndAnEarlierFreedCopyIsReusedFirst) {
    PoolersManager* manager = MakeBulletManager(2);
    GameObject* a = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    GameObject* b = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    GameObject* grown = manager->Spawn(PoolerTarget::NONE, "bullet", {3, 0, 0});
    ASSERT_EQ(Copies(manager).size(), 3u);
    EXPECT_EQ(Copies(manager)[2], grown);
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_EQ(grown->transform()->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(grown->GetComponent<Pooler>()->id, "bullet");

    // Freed in the reverse of list order on purpose: if the most recently or the earliest freed
    // copy were preferred, one of the orders would go unnoticed, whereas here index 0 must beat
    // index 2.
    grown->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}), a) << "the first free copy in list order wins";
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}), grown);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(Copies(manager).size(), 3u);
}

// Both pools start with no copies, so the first rocket request has to grow. The new copy keeps the
// id "shell" from its template, and since free copies are matched by that id, it can afterwards be
// found only under the shell key.
TEST_F(PoolersManagerTest, AGrownCopyOfATemplateWithItsOwnPoolerKeepsThatPoolersId) {
    engine::Templates::Register("tagged", [](GameObject& root) { root.AddComponent<Pooler>()->id = "shell"; });
    PoolersManager* manager =
        MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("rocket", "tagged", 0), MakePool("shell", "coin", 0)})});

    GameObject* made = manager->Spawn(PoolerTarget::NONE, "rocket", {});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Pooler>()->id, "shell");
    made->SetActive(false);

    EXPECT_NE(manager->Spawn(PoolerTarget::NONE, "rocket", {}), made) << "the copy belongs to the shell key now";
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "shell", {}), made);
}

// A copy is free when it is not active in the hierarchy, even if its own flag is still set.
// Spawning without a parent leaves it under the inactive holder, so the next request gets the same
// copy again; only the move to an active parent takes it out of circulation.
TEST_F(PoolersManagerTest, ACopyUnderAnInactiveParentCountsAsFree) {
    PoolersManager* manager = MakeBulletManager(2);
    auto* holder = GameObject::Create("Holder");
    GameObject* copy = manager->Spawn(PoolerTarget::NONE, "bullet", {}, 0.0f, holder->transform());
    holder->SetActive(false);
    ASSERT_TRUE(copy->activeSelf());

    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}), copy);
    auto* stage = GameObject::Create("Stage");
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}, 0.0f, stage->transform()), copy);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}), Copies(manager)[1]);
}

// Differing case and a trailing character both miss. A miss leaves the list at its one copy, so an
// unknown key never causes growth.
TEST_F(PoolersManagerTest, AnUnknownKeyGivesNothingAndOneWarningPerRequest) {
    PoolersManager* manager = MakeBulletManager(1);
    LogCapture capture;
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "Bullet", {}), nullptr) << "keys are compared as whole texts";
    EXPECT_EQ(CountLines(capture, kNoKeyWarning), 1);
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet_", {}), nullptr);
    EXPECT_EQ(CountLines(capture, kNoKeyWarning), 2);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(Copies(manager).size(), 1u);
}

// The missing asset is reported first and the missing key second, so one request yields two lines
// in a fixed order.
TEST_F(PoolersManagerTest, ATargetWithoutAssetGivesNothingAndBothWarnings) {
    PoolersManager* manager = MakeBulletManager(1);
    LogCapture capture;
    EXPECT_EQ(manager->Spawn(PoolerTarget::AI, "bullet", {}), nullptr);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "Pooler for AI is Null.Please add it to Pooler Manager!.");
    EXPECT_EQ(capture.Lines()[1].text, "Pool key does not exist in pooler for AI");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
}

// The copy made at start-up needs no template any more, so the first spawn works. The second would
// have to grow, cannot, and ends in the same warning as an unknown key although the key exists.
TEST_F(PoolersManagerTest, APoolWhoseTemplateIsGoneOnlyHandsOutItsPreCreatedCopies) {
    PoolersManager* manager = MakeBulletManager(1);
    engine::Templates::Clear();
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}), Copies(manager)[0]);
    LogCapture capture;
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}), nullptr);
    EXPECT_EQ(CountLines(capture, kNoKeyWarning), 1);
    EXPECT_EQ(Copies(manager).size(), 1u);
}

// Five copies are asked for, yet the missing template is logged as one error for the pool and not
// once per copy.
TEST_F(PoolersManagerTest, AnUnregisteredTemplateIsReportedOnceAtStartUp) {
    LogCapture capture;
    MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("ghost", "no_such_template", 5)})});
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"no_such_template\""));
}

// The two assets have different targets, and each gets its own entry in poolerItems, in asset
// order. The coin request for VFX is served from entry 1, while the same key asked of NONE fails
// because the search stays within the target.
TEST_F(PoolersManagerTest, LaterAssetsOfTheTargetAreAskedWhenTheFirstHasNoSuchKey) {
    PoolersManager* manager = MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("bullet", "bullet", 1)}),
                                           MakePooler(PoolerTarget::VFX, {MakePool("coin", "coin", 1)})});
    ASSERT_EQ(manager->poolerItems().size(), 2u);
    GameObject* coin = manager->Spawn(PoolerTarget::VFX, "coin", {});
    EXPECT_EQ(coin, manager->poolerItems()[1].pooledObjects[0]);
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "coin", {}), nullptr);
}

// The lookup reads the pool's settings and not its copies, so it works for a pool of quantity 0.
// An unknown key and a target without an asset are both logged.
TEST_F(PoolersManagerTest, GetTemplateFindsTheKeysTemplateOrWarns) {
    PoolersManager* manager = MakeBulletManager(0);
    EXPECT_EQ(manager->GetTemplate(PoolerTarget::NONE, "bullet"), "bullet");
    LogCapture capture;
    EXPECT_EQ(manager->GetTemplate(PoolerTarget::NONE, "laser"), "");
    EXPECT_EQ(CountLines(capture, kNoKeyWarning), 1);
    EXPECT_EQ(manager->GetTemplate(PoolerTarget::OTHER, "bullet"), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Pooler for OTHER is Null.Please add it to Pooler Manager!."));
}

// Clearing empties the list but neither deactivates nor destroys anything. The old copies are
// simply no longer known to the manager, so even a deactivated one is not reused and the next
// spawn grows the list from 0 to 1.
TEST_F(PoolersManagerTest, ClearForgetsCopiesWithoutTouchingThem) {
    PoolersManager* manager = MakeBulletManager(2);
    GameObject* inUse = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    GameObject* idle = Copies(manager)[1];
    manager->Clear(PoolerTarget::NONE);
    EXPECT_EQ(Copies(manager).size(), 0u);
    EXPECT_TRUE(inUse->activeSelf());
    EXPECT_TRUE(idle->IsAlive());

    inUse->SetActive(false);
    GameObject* fresh = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    EXPECT_NE(fresh, inUse);
    EXPECT_NE(fresh, idle);
    EXPECT_EQ(Copies(manager).size(), 1u);
}

// The entries themselves stay, one per asset, and only their copy lists are emptied, so indexes 0
// and 1 remain valid.
TEST_F(PoolersManagerTest, ClearAllForgetsEveryTarget) {
    PoolersManager* manager = MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("bullet", "bullet", 1)}),
                                           MakePooler(PoolerTarget::VFX, {MakePool("coin", "coin", 2)})});
    manager->ClearAll();
    EXPECT_EQ(manager->poolerItems()[0].pooledObjects.size(), 0u);
    EXPECT_EQ(manager->poolerItems()[1].pooledObjects.size(), 0u);
}

// Rolling back keeps the copies in the list, unlike clearing, so the next spawn starts again at
// the first one.
TEST_F(PoolersManagerTest, RollBackAllToPoolsDeactivatesEveryCopy) {
    PoolersManager* manager = MakeBulletManager(2);
    GameObject* a = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    GameObject* b = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    manager->RollBackAllToPools();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(manager->Spawn(PoolerTarget::NONE, "bullet", {}), a);
}

TEST_F(PoolersManagerTest, CopiesDestroyedWithTheirSceneAreSkippedAndReplaced) {
    engine::SceneManager::RegisterScene("next", [] {});
    PoolersManager* manager = MakeBulletManager(1);
    ASSERT_EQ(PoolersManager::Ins(), manager);
    GameObject* copy = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    copy->SetActive(false);
    // The raw pointer cannot tell that its object is gone, whereas this handle turns false once
    // the object is destroyed.
    engine::Ref<GameObject> handle = copy;
    engine::SceneManager::LoadScene("next");
    RunFrames(1);
    ASSERT_FALSE(handle) << "copies not marked to survive go with their scene";
    ASSERT_TRUE(PoolersManager::Ins());

    GameObject* fresh = PoolersManager::Ins()->Spawn(PoolerTarget::NONE, "bullet", {});
    ASSERT_NE(fresh, nullptr);
    // The entry of the destroyed copy stays in the list and is passed over, so the list holds that
    // one and the fresh copy.
    EXPECT_EQ(Copies(PoolersManager::Ins()).size(), 2u);
}

// The same scene change as in the test before, but with the survival flag set. The copy is still
// in use during the load and its handle must stay valid.
TEST_F(PoolersManagerTest, WithDontDestroyOnloadPoolHandedOutCopiesSurviveSceneLoads) {
    engine::SceneManager::RegisterScene("next", [] {});
    PoolersManager* manager = MakeManager({MakePooler(PoolerTarget::NONE, {MakePool("bullet", "bullet", 1)})}, true);
    engine::Ref<GameObject> copy = manager->Spawn(PoolerTarget::NONE, "bullet", {});
    engine::SceneManager::LoadScene("next");
    RunFrames(1);
    EXPECT_TRUE(copy);
}

TEST_F(PoolersManagerTest, ASecondManagerMakesNoCopies) {
    MakeBulletManager(3);
    // Taken after the first manager has made its copies. A second working manager would add four
    // objects, itself and three copies; the duplicate adds one. The count is compared before a
    // frame runs, while the duplicate still exists.
    const std::size_t before = engine::World::Get().ObjectCount();
    PoolersManager* second = MakeBulletManager(3);
    EXPECT_NE(PoolersManager::Ins(), second);
    EXPECT_EQ(engine::World::Get().ObjectCount(), before + 1) << "only the doomed manager object itself";
    RunFrames(1);
    EXPECT_EQ(Copies(PoolersManager::Ins()).size(), 3u);
}

// Both lookups are static and need no manager. Assets of the target come back in the order given,
// and when two pools share a key the first one wins, so "spark" gives "spark_a".
TEST_F(PoolersManagerTest, GetPoolersAndGetPoolTemplateKeepArrayOrder) {
    auto first = MakePooler(PoolerTarget::VFX, {MakePool("spark", "spark_a", 0), MakePool("spark", "spark_b", 0)});
    auto second = MakePooler(PoolerTarget::NONE, {});
    auto third = MakePooler(PoolerTarget::VFX, {});
    const auto found = PoolersManager::GetPoolers({first, second, third}, PoolerTarget::VFX);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], first);
    EXPECT_EQ(found[1], third);
    EXPECT_EQ(PoolersManager::GetPoolTemplate(first->pools, "spark"), "spark_a");
    EXPECT_EQ(PoolersManager::GetPoolTemplate(first->pools, "smoke"), "");
}

}  // namespace
}  // namespace Corvane::Vessik

/*
 * Runs the project's real enemies, drops and effects against the real shield on one lane, with the
 * shield at x = -3.25 and enemies coming from the right. SetUp takes the place of BuildWorld: it
 * loads the project's assets, registers the prefabs as templates and creates one pool per id found
 * in the combat file. Each test then calls StartFight, releases enemies and lets the simulation
 * run until the expected event or a step limit.
 */
#include "prefabs/EnemyPrefabs.h"

#include "data/CatalogLoader.h"
#include "engine/render/AnimatorControllers.h"
#include "engine/render/SpriteCatalog.h"
#include "framework/EnemyAction.h"
#include "prefabs/BattleWallPrefab.h"
#include "prefabs/CollectablePrefabs.h"
#include "prefabs/EffectPrefabs.h"
#include "prefabs/ShieldPrefab.h"
#include "tests/combat/CombatTestKit.h"

#include <gtest/gtest.h>

namespace {

using Corvane::ActionEventDispatcher::EnemyAction;
using Corvane::Brasswing::CatalogAssets;
using Corvane::Brasswing::CombatAssets;
using Corvane::Brasswing::Enemy;
using Corvane::Brasswing::EnemyState;

// The project's own enemies, drops and effects against the project's shield, on one lane.
class EnemyPrefabsTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Sprites, animators and the catalog are loaded first, ahead of the prefabs that are
        // registered and built from the project's data.
        engine::SpriteCatalog::Load(test::AssetsFolder() / "sprites");
        engine::AnimatorControllers::LoadFolder(test::AssetsFolder() / "animators");
        catalogAssets = Corvane::Brasswing::CatalogLoader::Load(test::AssetsFolder());
        combat = CombatAssets::Load(test::AssetsFolder() / CombatAssets::kFileName);
        Corvane::Brasswing::EffectPrefabs::RegisterCombatEffects(combat);
        Corvane::Brasswing::CollectablePrefabs::Register(combat);
        Corvane::Brasswing::EnemyPrefabs::RegisterEnemies(combat, catalogAssets);

        // Stays open to the end of SetUp, so the pools wake with their list filled and their
        // templates registered.
        engine::ConstructionScope construction;
        engine::GameObject::Create("Dispatcher")->AddComponent<Corvane::ActionEventDispatcher::ActionEventDispatcher>();
        save = engine::GameObject::Create("SaveData")->AddComponent<Corvane::Brasswing::UserDataHandler>();
        auto pooler = std::make_shared<Corvane::Vessik::ObjectPooler>();
        pooler->id = "combat";
        // The pools take their keys from the same file the templates came from, so a new enemy,
        // drop or effect in the project is covered without a change here.
        for (const auto& enemy : combat.enemies) pooler->pools.push_back(MakePool(enemy.id, 1));
        for (const auto& drop : combat.collectables) pooler->pools.push_back(MakePool(drop.id, 1));
        for (const auto& effect : combat.effects) pooler->pools.push_back(MakePool(effect.id, 1));
        pooler->pools.push_back(MakePool(combat.healthBar.id, 2));
        pooler->pools.push_back(MakePool(combat.damageText.id, 2));
        engine::GameObject::Create("Pools")->AddComponent<Corvane::Vessik::PoolersManager>()->objectPoolers = {pooler};
        shield = Corvane::Brasswing::ShieldPrefab::Build(catalogAssets.shield, combat, {-3.25f, 0.0f, 0.0f});
    }

    void StartFight() {
        // Gives the woken objects one frame to start before the shield is set up for the fight.
        RunFrames(1);
        shield->Init();
    }

    CatalogAssets catalogAssets;
    CombatAssets combat;
    Corvane::Brasswing::Shield* shield = nullptr;
};

TEST_F(EnemyPrefabsTest, EveryKindWalksToTheShieldAndHitsIt) {
    StartFight();
    for (const auto& kind : combat.enemies) {
        // Sets the shield up again for each kind, so the damage done by the last one does not
        // count against the next.
        shield->Init();
        const float full = shield->Durability();
        Enemy* enemy = Release(kind.id, 3.0f);
        ASSERT_NE(enemy, nullptr) << kind.id;
        // Release asks for y = 0, so whatever height the enemy has now comes from its own offset.
        EXPECT_FLOAT_EQ(enemy->transform()->position().y, kind.spawnOffset.y) << "moved by its spawn offset";
        // The limit of 1800 ends the wait for an enemy that gets stuck; the check below then
        // reports which kind it was.
        runner.RunUntil([&] { return shield->Durability() < full; }, 30 * 60);
        EXPECT_LT(shield->Durability(), full) << kind.id << " reached the shield and hit it";
        EXPECT_GT(enemy->transform()->position().x, -3.25f) << kind.id << " stopped in front of it";
        // Removes the enemy before the next round, or it would go on hitting the shield and the
        // next kind could pass on its damage.
        enemy->TakeDamage(1e9f);
    }
}

TEST_F(EnemyPrefabsTest, TheBomberBlowsUpAtTheShieldWithItsDrop) {
    StartFight();
    int& died = Count(EnemyAction::DIE);
    Enemy* bomber = Release("enemy_bomber", 0.0f);
    const float full = shield->Durability();
    // Nothing here hurts the bomber, so the death that ends the wait must come from its own
    // attack.
    runner.RunUntil([&] { return died > 0; }, 30 * 30);
    EXPECT_EQ(died, 1);
    EXPECT_LT(shield->Durability(), full);
    // The pointer is still good after the death, because a pooled copy is switched off and kept
    // for reuse.
    EXPECT_FALSE(bomber->gameObject()->activeSelf());
}

TEST_F(EnemyPrefabsTest, AReleasedEnemyKeepsItsPoolCopyThroughManyLives) {
    StartFight();
    int& died = Count(EnemyAction::DIE);
    Enemy* first = Release("enemy_grunt", 3.0f);
    for (int life = 0; life < 10; ++life) {
        Enemy* enemy = life == 0 ? first : Release("enemy_grunt", 3.0f);
        // The pool starts with a single copy, so getting the same pointer back shows that it was
        // reused and the pool did not grow. No frame runs between a kill and the next release, so
        // the copy has to be back by the time TakeDamage returns.
        ASSERT_EQ(enemy, first);
        EXPECT_EQ(enemy->State(), EnemyState::Walk);
        // A reused copy must start its new life walking and at full health, with nothing left over
        // from the fatal hit.
        EXPECT_FLOAT_EQ(enemy->CurHp(), enemy->CurStat()->RealHp());
        RunSeconds(0.5);
        enemy->TakeDamage(1e9f);
    }
    EXPECT_EQ(died, 10);
}

TEST_F(EnemyPrefabsTest, AnEnemyPastTheShieldReachesTheBattleWall) {
    Corvane::Brasswing::BattleWallPrefab::Build(combat, {-4.5f, 0.0f, 0.0f});
    StartFight();
    int& lost = Count(Corvane::Brasswing::GameState::Gameover);
    // x = -4 lies between the shield at -3.25 and the wall at -4.5, so the enemy has only the wall
    // ahead of it.
    Release("enemy_runner", -4.0f);
    runner.RunUntil([&] { return lost > 0; }, 30 * 5);
    // The wait ends at the first post, and exactly one is expected: reaching the wall must not
    // report the loss twice.
    EXPECT_EQ(lost, 1);
}

}  // namespace

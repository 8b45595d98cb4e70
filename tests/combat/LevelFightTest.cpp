/*
 * Plays a small level from start to loss with the real controller, spawner set-up, enemy and
 * shield working together. SetUp writes a wave file and names it in the catalogue, StartLevel
 * loads it and connects the parts, and the tests then run frames until the level reaches the state
 * they look for. GameController::state must be set to Starting before StartLevel is called.
 */
#include "combat/EnemySpawnSetup.h"

#include "data/LevelManagerSO.h"
#include "framework/EnemyAction.h"
#include "level/Vorn_WaveAssets.h"
#include "tests/combat/CombatTestKit.h"
#include "tests/level/WaveTestKit.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Brasswing::Enemy;
using Corvane::Brasswing::EnemySpawnSetup;
using Corvane::Brasswing::GameController;
using Corvane::Brasswing::GameState;

// One wave of one grunt, played by the real game flow controller with the real shield and
// the enemies' own set-up installed.
class LevelFightTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The file name without its ending is the key listed in waveControllers below, and the
        // pool key must name a kind that BuildWorld has made.
        folder.Write("level_a.json", R"({"waves": [{"spawners": [{"type": "SINGLE", "enemyPoolKey": "grunt"}]}]})");
        BuildWorld();
        catalog->levelManagerData = std::make_shared<Corvane::Brasswing::LevelManagerSO>();
        catalog->levelManagerData->waveControllers = {"level_a"};
        shield = BuildShield(15.0f);
        RunFrames(1);
        // Changed before an enemy is released, so the grunt starts with it. Three times the usual
        // speed shortens the walk to the shield.
        stats["grunt"]->moveSpeed = 3.0f;
    }

    // Spawn points, wave assets, shield and enemy set-up are all handed over inside one
    // construction scope, before the controller sees its first frame. The assets are read from the
    // folder here, so the wave file has to exist by now.
    GameController* StartLevel() {
        engine::ConstructionScope construction;
        engine::GameObject* spawnPoint = engine::GameObject::Create("SpawnPoint");
        spawnPoint->transform()->SetPosition({4.0f, 0.0f, 0.0f});
        setup = engine::GameObject::Create("EnemySetup")->AddComponent<EnemySpawnSetup>();
        auto* level = engine::GameObject::Create("GameController")->AddComponent<GameController>();
        level->SetSpawnPoints({spawnPoint->transform()});
        level->SetWaveAssets(std::make_shared<Corvane::Vornhold::Vorn_WaveAssets>(
            Corvane::Vornhold::Vorn_WaveAssets::Load(folder.Path())));
        level->InstallShield(shield);
        level->InstallEnemySetup(setup);
        return level;
    }

    test::WaveFolder folder;
    Corvane::Brasswing::Shield* shield = nullptr;
    EnemySpawnSetup* setup = nullptr;
};

TEST_F(LevelFightTest, AReleasedGruntWalksInBreaksTheShieldAndTheLevelIsLost) {
    GameController::state = GameState::Starting;
    StartLevel();
    // Returns after 900 frames even if the level is still running, so the state is checked again
    // below. The shield goes from 15 to 5 to -5.
    runner.RunUntil([] { return GameController::state == GameState::Gameover; }, 30 * 30);
    EXPECT_EQ(GameController::state, GameState::Gameover);
    EXPECT_LE(shield->Durability(), 0.0f) << "two hits of 10 break a shield of 15";
    const float broken = shield->Durability();
    // Longer than the 1.8 s between two attacks, so an enemy whose hits still counted would have
    // changed the durability.
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(shield->Durability(), broken) << "no hits count after the loss";
}

TEST_F(LevelFightTest, TheLevelStartReloadsTheShieldAndInitialisesReleasedEnemies) {
    shield->Init();
    // Has to happen before the state becomes Starting, because a shield ignores hits outside
    // Playing. Without this damage, 15 to 10, the check for a full shield would prove nothing.
    shield->TakeDamage(5.0f);
    GameController::state = GameState::Starting;
    StartLevel();
    RunFrames(1);
    EXPECT_FLOAT_EQ(shield->Durability(), 15.0f) << "full again at the level start";
    // The moment of release is up to the wave, so the test polls for the first tagged enemy. On a
    // timeout the lookup below yields null and the assertion stops the test before the pointer is
    // used.
    runner.RunUntil([] { return engine::GameObject::FindWithTag("Enemy") != nullptr; }, 30 * 5);
    engine::GameObject* released = engine::GameObject::FindWithTag("Enemy");
    ASSERT_NE(released, nullptr);
    Enemy* enemy = released->GetComponent<Enemy>();
    EXPECT_EQ(enemy->State(), Corvane::Brasswing::EnemyState::Walk) << "initialised by the enemies' set-up";
    EXPECT_FLOAT_EQ(enemy->CurHp(), 100.0f);
}

}  // namespace

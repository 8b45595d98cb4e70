/*
 * Sends one walking enemy at the shield line in a headless world and checks what the line does
 * with it, and what it leaves alone. SetUp builds the dispatcher, the line and the enemy. The
 * tests then let time pass with RunSeconds and read the line's own count, the DIE events heard and
 * whether objects are still active.
 */
#include "prefabs/ShieldLinePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteCatalog.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "level/GameController.h"
#include "prefabs/EnemyPrefabs.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;

// The stand-in shield line with a stand-in enemy two world units to its right, walking at
// 4 units a second while the game is being played.
class ShieldLinePrefabTest : public test::HeadlessTest {
protected:
    // The dispatcher is created before the DIE listener is registered, and the listener before any
    // time passes, so no death goes uncounted.
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::SpriteCatalog::Load(std::filesystem::path(std::getenv("BRASSWING_ASSETS")) / "sprites");
        engine::GameObject::Create("Dispatcher")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
        ActionManagerExtension::RegisterActionEvent(nullptr, EnemyAction::DIE, [this](const std::any&) { ++deaths; });
        line = ShieldLinePrefab::Build();
        enemy = engine::GameObject::Create("Enemy");
        enemy->transform()->SetPosition({ShieldLinePrefab::kLineX + 2.0f, 2.4f, 0.0f});
        EnemyPrefabs::BuildStandIn(*enemy, "enemy_grunt", 4.0f);
    }
    ShieldLine* line = nullptr;
    engine::GameObject* enemy = nullptr;
    int deaths = 0;
};

TEST_F(ShieldLinePrefabTest, AWalkerThatReachesTheLineLeavesTheFieldAsADeath) {
    GameController::ChangeState(GameState::Playing);
    // The gap of 2 units at 4 units a second takes about 0.5 s, so the enemy arrives well within
    // the second. The rest of the time shows that one arrival is counted just once.
    RunSeconds(1.0);
    EXPECT_EQ(line->reached(), 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(enemy->activeSelf()) << "taken off the field";
}

TEST_F(ShieldLinePrefabTest, WalkersStandStillUnlessTheGameIsPlayed) {
    GameController::ChangeState(GameState::Pausing);
    // Taken before time runs; in a played game the same second would carry the walker 4 units,
    // past the line.
    const float startX = enemy->transform()->position().x;
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, startX);
    EXPECT_EQ(line->reached(), 0);
}

TEST_F(ShieldLinePrefabTest, OnlyWalkersAreTakenOff) {
    // Has a body and a collider like something that could touch the line, and stands at the line's
    // own x, but was never built as an enemy.
    engine::GameObject* other = engine::GameObject::Create("Bullet");
    other->transform()->SetPosition({ShieldLinePrefab::kLineX, 2.4f, 0.0f});
    other->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    other->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    // Too short for the enemy to interfere: even walking, it would cover 0.8 of its 2 units.
    RunSeconds(0.2);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(deaths, 0);
}

}  // namespace
}  // namespace Corvane::Brasswing

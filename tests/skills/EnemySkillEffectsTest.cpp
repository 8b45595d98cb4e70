/*
 * Checks how a freeze and a slowdown act on enemies that are already walking, on enemies released
 * while the skill runs and on enemies left over at game over. A triggered controller changes the
 * state kept in an enemy's EnemySkillAffected, and the tests compare that state with the
 * controller's or with the distance walked. Time advances in simulated frames, so the durations
 * are exact to about a frame.
 */
#include "prefabs/SkillPrefabs.h"
#include "tests/combat/CombatTestKit.h"
#include "tests/skills/SkillsTestKit.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace Corvane::Brasswing;

// Real enemies (through their real EnemySkillAffected) against the real skill controllers
// of the manager, which the manager hands to combat by itself.
class EnemySkillEffectsTest : public CombatTest {
protected:
    // The world is built before the skills, and one frame runs so that the new objects have
    // started before a test triggers a controller.
    void SetUp() override {
        CombatTest::SetUp();
        BuildWorld();
        skills = SkillPrefabs::Build(assets);
        RunFrames(1);
    }

    SkillController* Controller(SkillCollectedType type) const { return skills->GetSkillController(type); }

    CollectedSkillAssets assets = DefaultSkillAssets();
    SkillCollectedManager* skills = nullptr;
};

TEST_F(EnemySkillEffectsTest, TheFreezeHoldsEnemiesInPlaceUntilItEnds) {
    Enemy* enemy = Release("grunt", 3.0f);
    ASSERT_NE(enemy, nullptr);
    auto* affected = enemy->gameObject()->GetComponent<EnemySkillAffected>();
    RunSeconds(1.0);
    const float walking = enemy->transform()->position().x;
    EXPECT_LT(walking, 3.0f) << "the enemy walks before the freeze";

    Controller(SkillCollectedType::FreezeAllEnemy)->Trigger();
    EXPECT_TRUE(affected->IsFreezing());
    // The position is noted two frames after the trigger, so a last step of walking does not count
    // as movement during the freeze.
    RunFrames(2);
    const float frozenAt = enemy->transform()->position().x;
    RunSeconds(2.0);
    EXPECT_NEAR(enemy->transform()->position().x, frozenAt, 1e-4f) << "a frozen enemy stands still";

    // With the two frames and the 2 s before, this comes to more than 5.5 s since the trigger,
    // which is past the 5 s freeze.
    RunSeconds(3.5);
    EXPECT_FALSE(affected->IsFreezing()) << "the freeze ended after 5 s";
    RunSeconds(1.5);
    EXPECT_LT(enemy->transform()->position().x, frozenAt - 0.1f) << "and the enemy walks again";
}

TEST_F(EnemySkillEffectsTest, AnEnemyReleasedDuringASkillStartsUnderIt) {
    // Both skills start before the enemy is released, so it misses their start and has to take
    // over their running state on release.
    Controller(SkillCollectedType::FreezeAllEnemy)->Trigger();
    Controller(SkillCollectedType::ReduceHaftMovement)->Trigger();
    Enemy* enemy = Release("grunt", 3.0f);
    ASSERT_NE(enemy, nullptr);
    auto* affected = enemy->gameObject()->GetComponent<EnemySkillAffected>();
    EXPECT_TRUE(affected->IsFreezing());
    EXPECT_TRUE(affected->IsMovementReduced());
}

TEST_F(EnemySkillEffectsTest, HalfMovementSlowsEnemiesWhileItRuns) {
    Enemy* enemy = Release("grunt", 3.0f);
    ASSERT_NE(enemy, nullptr);
    auto* affected = enemy->gameObject()->GetComponent<EnemySkillAffected>();
    Controller(SkillCollectedType::ReduceHaftMovement)->Trigger();
    EXPECT_TRUE(affected->IsMovementReduced());
    RunSeconds(5.1);
    EXPECT_FALSE(affected->IsMovementReduced());
}

TEST_F(EnemySkillEffectsTest, TheEndOfALevelLeavesEnemiesUnderTheSkillAsTheyWere) {
    // Game over resets the controllers without their stop event; enemies keep their flags
    // until the level restarts them.
    Enemy* enemy = Release("grunt", 3.0f);
    ASSERT_NE(enemy, nullptr);
    Controller(SkillCollectedType::FreezeAllEnemy)->Trigger();
    Corvane::ActionEventDispatcher::ActionManagerExtension::PostActionEvent(nullptr, GameState::Gameover);
    // The two answers differ on purpose: the controller has been reset, while the enemy was never
    // told that the freeze stopped.
    EXPECT_FALSE(Controller(SkillCollectedType::FreezeAllEnemy)->IsTriggered());
    EXPECT_TRUE(enemy->gameObject()->GetComponent<EnemySkillAffected>()->IsFreezing());
}

}  // namespace
}  // namespace test

/*
 * Exercises an enemy's life through headless frames: release from its pool, walk, attacks on the
 * shield, skills that freeze or slow it, death with a coin drop, and reuse. A test installs its
 * fakes or adjusts shared state, calls Release, advances the simulation and then compares state,
 * position and event counters. GameController::state, the stats, the save and the CombatSeams
 * fakes are shared with the enemy, so a change to them works without touching the enemy itself.
 * Tests that need a shield build it, run a frame and call Init before the fight starts.
 */
#include "combat/Enemy.h"

#include "engine/core/Time.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "tests/combat/CombatTestKit.h"

#include <gtest/gtest.h>

namespace {

using Corvane::ActionEventDispatcher::EnemyAction;
using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::CombatSeams;
using Corvane::Brasswing::Enemy;
using Corvane::Brasswing::EnemyState;
using Corvane::Brasswing::GameController;
using Corvane::Brasswing::GameState;

class EnemyTest : public test::CombatTest {
protected:
    // Three kinds are built: a plain grunt, a bomber that carries a bomb, and a stiff enemy that
    // skills do not affect. Release without a name hands out the grunt.
    void SetUp() override {
        CombatTest::SetUp();
        BuildWorld({{"grunt", {}}, {"bomber", {.bomb = true}}, {"stiff", {.skillAffected = false}}});
        RunFrames(1);
    }

    float X(const Enemy* enemy) const { return enemy->transform()->position().x; }

    // Runs until the enemy has attacked once (the shield took its first hit).
    void RunUntilFirstHit(Corvane::Brasswing::Shield* shield, int maxFrames = 300) {
        // The reference is the durability at the time of the call, so the helper also works on a
        // shield that is already damaged. It gives up after maxFrames without reporting anything,
        // so a caller that depends on the hit has to check for it.
        const float full = shield->Durability();
        runner.RunUntil([&] { return shield->Durability() < full; }, maxFrames);
    }
};

// Being in the Walk state and being allowed to move are separate: the state is set at release,
// while CanMove turns true later, from the animation. Code that looks at State alone would take
// the enemy to be moving too early.
TEST_F(EnemyTest, AReleasedEnemyStandsUntilItsWalkAnimationLetsItMove) {
    Enemy* enemy = Release();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->State(), EnemyState::Walk);
    EXPECT_FALSE(enemy->CanMove()) << "walking waits for MoveTrigger";
    EXPECT_FLOAT_EQ(enemy->CurHp(), 100.0f);
    RunSeconds(1.0);
    EXPECT_TRUE(enemy->CanMove());
    EXPECT_NEAR(X(enemy), 2.0f, 0.2f) << "about one unit a second toward negative x";
}

// The shield holds 1000, far more than the hits of 10 can use up here, so the fight outlasts both
// measured attacks. The stopping place follows from the probe: the shield's face at 0.25 plus a
// reach of 1 gives 1.25.
TEST_F(EnemyTest, WalksToTheShieldThenAttacksOnItsCountdownAndNeverWalksAgain) {
    Corvane::Brasswing::Shield* shield = BuildShield(1000.0f);
    RunFrames(1);
    shield->Init();
    Enemy* enemy = Release();
    RunUntilFirstHit(shield);
    ASSERT_LT(shield->Durability(), 1000.0f);
    EXPECT_FLOAT_EQ(shield->Durability(), 990.0f) << "one hit of the enemy's damage";
    const float stoppedAt = X(enemy);
    EXPECT_NEAR(stoppedAt, 1.25f, 0.1f) << "the probe reaches one unit ahead, to the shield's face at 0.25";
    EXPECT_TRUE(enemy->IsAttacking());

    // Attack clip 0.8 s, then Idle, and the next attack after 1 s +- 0.05 s of countdown.
    const double firstHit = engine::Time::time();
    // Second reference point: the next drop below this value is the second hit. The expected gap
    // is 0.8 s of clip plus 1 s of countdown, 1.8 s, and the tolerance of 0.12 covers the 0.05 s
    // of jitter and the rounding to whole frames.
    const float afterFirst = shield->Durability();
    runner.RunUntil([&] { return shield->Durability() < afterFirst; }, 150);
    const double gap = engine::Time::time() - firstHit;
    EXPECT_NEAR(gap, 1.8, 0.12);
    EXPECT_FLOAT_EQ(X(enemy), stoppedAt) << "an enemy that has attacked stays at the shield";
    EXPECT_NE(enemy->State(), EnemyState::Walk);
}

// A pause turns a walking enemy Idle within one frame and holds its position exactly. Playing puts
// it back to Walk within a frame, but the distance asked for after a second is just 0.5, which
// leaves time for the walk animation to permit movement again.
TEST_F(EnemyTest, NothingMovesUnlessTheLevelIsPlaying) {
    Enemy* enemy = Release();
    RunSeconds(0.5);
    GameController::state = GameState::Pausing;
    RunFrames(1);
    EXPECT_EQ(enemy->State(), EnemyState::Idle);
    const float heldAt = X(enemy);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(X(enemy), heldAt);

    GameController::state = GameState::Playing;
    RunFrames(1);
    EXPECT_EQ(enemy->State(), EnemyState::Walk);
    RunSeconds(1.0);
    EXPECT_LT(X(enemy), heldAt - 0.5f);
}

// The counterpart to the pause test above: the same Playing, Pausing, Playing sequence, yet this
// kind stays Idle, because its return to Walk depends on being affected by skills.
TEST_F(EnemyTest, AnEnemyWithoutSkillEffectsNeverWalksAgainOnceIdle) {
    Enemy* enemy = Release("stiff");
    GameController::state = GameState::Pausing;
    RunFrames(1);
    GameController::state = GameState::Playing;
    RunSeconds(1.0);
    EXPECT_EQ(enemy->State(), EnemyState::Idle);
}

TEST_F(EnemyTest, FreezingStopsTheWalkAndTheAttackCountdown) {
    test::FakeCollectedSkills skills;
    // Installed by address, so the later Trigger and Stop on the local object reach the enemy
    // without a second Install.
    CombatSeams::CollectedSkills().Install(&skills);
    Enemy* enemy = Release();
    RunFrames(2);
    // Read before the freeze is triggered, so the frame in which it takes hold is covered too: not
    // even that frame may use up countdown.
    const float countdown = enemy->AttackRate();
    skills.freeze.Trigger();
    RunFrames(1);
    EXPECT_EQ(enemy->State(), EnemyState::Idle);
    const float heldAt = X(enemy);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(X(enemy), heldAt);
    EXPECT_FLOAT_EQ(enemy->AttackRate(), countdown) << "the countdown stands still while frozen";
    skills.freeze.Stop();
    RunSeconds(1.0);
    EXPECT_LT(X(enemy), heldAt - 0.5f);
}

TEST_F(EnemyTest, AnEnemyReleasedDuringASkillStartsFrozenOrSlowed) {
    test::FakeCollectedSkills skills;
    CombatSeams::CollectedSkills().Install(&skills);
    // The flag is set directly and before the release, so there is no trigger for the enemy to
    // react to. It has to look up the running skill when it starts.
    skills.slow.triggered = true;
    Enemy* enemy = Release();
    RunFrames(1);
    // The speed is 1 x 0.5 with a jitter of up to 0.1 either way, hence 0.4 to 0.6. The animator
    // gets the plain factor 0.5 without jitter, so it can be compared exactly. After Stop the
    // lower bound is 1 - 0.1 = 0.9.
    EXPECT_GE(enemy->CurMoveSpeed(), 0.4f);
    EXPECT_LE(enemy->CurMoveSpeed(), 0.6f) << "half of 1, then the jitter of +-0.1";
    EXPECT_FLOAT_EQ(enemy->gameObject()->GetComponent<engine::Animator>()->speed(), 0.5f);
    skills.slow.Stop();
    RunFrames(1);
    EXPECT_GE(enemy->CurMoveSpeed(), 0.9f);
    EXPECT_FLOAT_EQ(enemy->gameObject()->GetComponent<engine::Animator>()->speed(), 1.0f);
}

TEST_F(EnemyTest, DamageToExactlyZeroKillsOnceAndLaterHitsOnlyPost) {
    // Count returns a reference to a running counter. It has to be bound as int&, since a plain
    // int would keep the value from this moment.
    int& died = Count(EnemyAction::DIE);
    int& damaged = Count(EnemyAction::TAKE_DAMAGE);
    Enemy* enemy = Release();
    enemy->TakeDamage(40.0f);
    EXPECT_FLOAT_EQ(enemy->CurHp(), 60.0f);
    EXPECT_EQ(died, 0);
    // 100 - 40 - 60 leaves exactly 0, which already counts as dead. Death posts DIE, changes the
    // layer, pays the drop and deactivates the object, all inside this call and without a frame in
    // between.
    enemy->TakeDamage(60.0f);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_EQ(enemy->gameObject()->layer(), test::kDeadLayer);
    EXPECT_EQ(save->coin, 1) << "one coin drop";
    // A hit after death still posts TAKE_DAMAGE, which brings that counter to 3, but the death
    // steps must not run again or the coin would be paid twice.
    enemy->TakeDamage(10.0f);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(damaged, 3) << "every hit posts, also on a dead enemy";
    EXPECT_EQ(save->coin, 1);
}

TEST_F(EnemyTest, TheDropMultiplierHoldsTheLevelAndTheDoubleCoinBooster) {
    test::FakeBoosters boosters;
    boosters.doubleCoin = true;
    CombatSeams::Boosters().Install(&boosters);
    stats["grunt"]->coinBonusMultier = 3;
    // Level ids count from 0, so id 4 is level 5 in the multiplier.
    save->curLevelId = 4;
    Enemy* enemy = Release();
    enemy->TakeDamage(1000.0f);
    EXPECT_EQ(save->coin, 30) << "3 x level 5 x 2, times a one-coin drop";
}

// The bomber's death comes from its own attack and not from TakeDamage, yet it posts DIE and pays
// the coin like any other. The closing 2 s are longer than the 1.8 s between two ordinary attacks,
// so a bomber that lived on would have hit again by then.
TEST_F(EnemyTest, ABombThatFindsTheShieldHitsItOnceAndDiesWithItsDrop) {
    Corvane::Brasswing::Shield* shield = BuildShield(100.0f);
    RunFrames(1);
    shield->Init();
    int& died = Count(EnemyAction::DIE);
    Enemy* bomber = Release("bomber");
    RunUntilFirstHit(shield);
    EXPECT_FLOAT_EQ(shield->Durability(), 90.0f);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(bomber->gameObject()->activeSelf());
    EXPECT_EQ(save->coin, 1);
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(shield->Durability(), 90.0f);
}

TEST_F(EnemyTest, WeaponsWithoutAShieldInReachDoNothing) {
    Enemy* bomber = Release("bomber", 8.0f);
    auto* bomb = bomber->gameObject()->GetComponentInChildren<Corvane::Brasswing::EnemyBomb>();
    ASSERT_NE(bomb, nullptr);
    int& died = Count(EnemyAction::DIE);
    // DealDamage is called directly, without the attack that normally leads to it. With no shield
    // built, neither call may kill the bomber, and the second shows that a null owner is accepted
    // as well.
    bomb->DealDamage(bomber);
    bomb->DealDamage(nullptr);
    EXPECT_EQ(died, 0);
    EXPECT_TRUE(bomber->gameObject()->activeSelf()) << "a bomb with nothing to hit lives on";
}

TEST_F(EnemyTest, APooledEnemyReusedManyTimesStartsLikeAFreshOne) {
    // Durability far beyond what eleven fights with hits of 10 can take, so the shield stands
    // through all rounds.
    Corvane::Brasswing::Shield* shield = BuildShield(100000.0f);
    RunFrames(1);
    shield->Init();
    Enemy* first = Release();
    RunUntilFirstHit(shield);
    // The enemy goes back to the pool while attacking and without the death steps. The first round
    // therefore checks that release itself clears the fight and does not rely on death having done
    // so.
    first->gameObject()->SetActive(false);  // left the play area mid-fight, not dead

    for (int round = 0; round < 20; ++round) {
        Enemy* enemy = Release();
        ASSERT_EQ(enemy, first) << "the pool hands the same copy out again";
        EXPECT_EQ(enemy->State(), EnemyState::Walk);
        EXPECT_FALSE(enemy->CanMove());
        EXPECT_FALSE(enemy->IsAttacking());
        EXPECT_FLOAT_EQ(enemy->CurHp(), 100.0f);
        // Exactly 1, because the first countdown after a release carries no jitter. The 0.05 s
        // either way shows up in the gap between attacks.
        EXPECT_FLOAT_EQ(enemy->AttackRate(), 1.0f);
        EXPECT_EQ(enemy->gameObject()->layer(), test::kEnemyLayer);
        EXPECT_EQ(enemy->gameObject()->GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f);
        auto* visual = enemy->gameObject()->GetComponent<Corvane::Brasswing::EnemyVisual>();
        ASSERT_NE(visual->CurrentHealthBar(), nullptr);
        EXPECT_FLOAT_EQ(visual->CurrentHealthBar()->FillAmount(), 1.0f);
        // Even rounds fight before dying and odd rounds die straight after release, so reuse is
        // checked after both pasts.
        if (round % 2 == 0) {
            RunUntilFirstHit(shield);
            EXPECT_TRUE(enemy->IsAttacking());
        }
        // Kills in one hit and so frees the copy. Without it the next Release could not hand out
        // the same object.
        enemy->TakeDamage(1000.0f);
        EXPECT_FALSE(enemy->gameObject()->activeSelf());
    }
}

TEST_F(EnemyTest, AppearAndDeathEffectsComeFromTheirPools) {
    // The counters run on from the set-up, so the test compares differences and not absolute
    // values.
    const int appearBefore = effectsEnabled["fx_appear"];
    const int deadBefore = effectsEnabled["fx_dead"];
    Enemy* enemy = Release();
    EXPECT_EQ(effectsEnabled["fx_appear"], appearBefore + 1);
    enemy->TakeDamage(1000.0f);
    EXPECT_EQ(effectsEnabled["fx_dead"], deadBefore + 1);
}

TEST_F(EnemyTest, TheHealthBarFollowsTheHitsAndShowsTheDamage) {
    Enemy* enemy = Release();
    auto* visual = enemy->gameObject()->GetComponent<Corvane::Brasswing::EnemyVisual>();
    // The pointer is kept from before the death, since the last check looks at the bar after its
    // enemy has gone.
    Corvane::Brasswing::HealthBar* bar = visual->CurrentHealthBar();
    ASSERT_NE(bar, nullptr);
    enemy->TakeDamage(25.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75f);
    // The fill changes within TakeDamage, 75 of 100 giving 0.75, but the bar's position is
    // compared after a frame in which it can follow the enemy.
    RunFrames(1);
    const engine::Vector3 barAt = bar->transform()->position();
    EXPECT_FLOAT_EQ(barAt.y, enemy->transform()->position().y + 1.0f);
    EXPECT_EQ(Corvane::Brasswing::FloatingDamage::DamageText(25.0f), "-25.0");
    enemy->TakeDamage(500.0f);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the bar goes back with its enemy";
}

}  // namespace

/*
 * Flies fireballs and missiles from their pools at recording enemies and checks steering, hits and
 * the way back to the pool. A projectile is spawned, given its target and damage, and moved by the
 * running frames until it lands, which shows as its object turning inactive. Because copies are
 * reused, the tests also check that target and velocity do not carry over from one flight to the
 * next. Losing the target does not end a flight: the projectile goes on and may take another enemy
 * it touches.
 */
#include "engine/physics/Rigidbody2D.h"
#include "framework/PoolersManager.h"
#include "skills/FireballController.h"
#include "skills/HomingMissleController.h"
#include "tests/skills/SkillsTestKit.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace Corvane::Brasswing;

class SkillBulletTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        Build();
    }

    // Init has to follow Spawn, because a pooled copy may come from an earlier flight and needs
    // its new target and damage. The result is null if the pool gives no object or the object
    // lacks the component, so callers check it before use.
    template <typename Projectile>
    Projectile* Launch(const std::string& key, engine::Vector3 from, engine::Transform* target, float damage) {
        engine::GameObject* object =
            Corvane::Vessik::PoolersManager::Ins()->Spawn(Corvane::Vessik::PoolerTarget::NONE, key, from);
        if (object == nullptr) return nullptr;
        auto* projectile = object->GetComponent<Projectile>();
        if (projectile != nullptr) projectile->Init(target, damage);
        return projectile;
    }

    // Runs until the projectile is back in its pool, at most `seconds`.
    bool RunUntilLanded(const SkillBullet* projectile, double seconds) {
        // A landed projectile is deactivated and not destroyed, so its pointer can still be read
        // here and after landing. The limit is converted at 30 frames a second: 3.0 s are 90
        // frames.
        return runner.RunUntil([projectile] { return !projectile->gameObject()->activeSelf(); },
                               static_cast<int>(seconds * 30.0));
    }
};

TEST_F(SkillBulletTest, AProjectileHitsOnlyWithinSixteenHundredthsOfItsTarget) {
    struct Case {
        float distance;
        bool hits;
    };
    // The limit itself counts as a hit: 0.16 lands and 0.17 does not.
    const Case cases[] = {{0.17f, false}, {0.16f, true}, {0.0f, true}};
    for (const Case& c : cases) {
        HitRecorder* enemy = MakeEnemy(0.0f, 0.0f);
        auto* fireball = Launch<FireballController>("fireball", {5.0f, 5.0f, 0.0f}, enemy->transform(), 30.0f);
        ASSERT_NE(fireball, nullptr);
        // The distance is passed in, and the fireball waits far away at (5, 5), so the argument
        // alone decides about the hit.
        fireball->DealDamage(c.distance);
        EXPECT_EQ(enemy->hits.size(), c.hits ? 1u : 0u) << "distance " << c.distance;
        EXPECT_EQ(fireball->gameObject()->activeSelf(), !c.hits) << "distance " << c.distance;
        // A fireball that missed is still active, so it is put back by hand before its target is
        // destroyed and the next case begins.
        fireball->gameObject()->SetActive(false);
        engine::Object::Destroy(enemy->gameObject());
        RunFrames(1);
    }
}

TEST_F(SkillBulletTest, AFireballFliesToItsEnemyHitsItOnceAndGoesBackToItsPool) {
    HitRecorder* enemy = MakeEnemy(4.0f, -2.0f);
    auto* fireball = Launch<FireballController>("fireball", {0.0f, 6.0f, 0.0f}, enemy->transform(), 42.0f);
    ASSERT_NE(fireball, nullptr);
    ASSERT_TRUE(RunUntilLanded(fireball, 3.0));
    // Comparing the whole list checks the amount and the number of hits at once.
    EXPECT_EQ(enemy->hits, std::vector<float>{42.0f});
    EXPECT_EQ(hitEffects, 1) << "one hit effect where it landed";
    EXPECT_NEAR(fireball->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(fireball->transform()->position().y, -2.0f, 1e-4f);
    EXPECT_EQ(fireball->Target(), nullptr) << "back in the pool without its target";
    // The extra second would reveal a late second hit.
    RunSeconds(1.0);
    EXPECT_EQ(enemy->hits.size(), 1u);
}

TEST_F(SkillBulletTest, AFastFireballNeverSwingsAroundItsEnemy) {
    // 10 units a second at 30 frames a second is a third of a unit per frame, twice the hit
    // distance: the step is cut at the enemy.
    HitRecorder* enemy = MakeEnemy(1.05f, 0.0f);
    auto* fireball = Launch<FireballController>("fireball", {0.0f, 0.0f, 0.0f}, enemy->transform(), 1.0f);
    ASSERT_NE(fireball, nullptr);
    EXPECT_TRUE(RunUntilLanded(fireball, 1.0));
    EXPECT_EQ(enemy->hits.size(), 1u);
}

TEST_F(SkillBulletTest, AFireballWhoseEnemyIsGoneFliesOnAlongItsXAxis) {
    HitRecorder* enemy = MakeEnemy(5.0f, 0.0f);
    auto* fireball = Launch<FireballController>("fireball", {0.0f, 0.0f, 0.0f}, enemy->transform(), 1.0f);
    ASSERT_NE(fireball, nullptr);
    // Turned by hand so that its x axis points up. Moving on along that axis then differs from
    // flying toward the enemy's place at (5, 0).
    fireball->transform()->SetRotation(90.0f);
    enemy->gameObject()->SetActive(false);
    RunFrames(3);
    EXPECT_NEAR(fireball->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(fireball->transform()->position().y, 1.0f, 0.05f) << "three frames at 10 units a second";
    EXPECT_TRUE(enemy->hits.empty());
}

TEST_F(SkillBulletTest, AProjectileTakesTheNextEnemyItTouchesOnlyOnceItsOwnIsGone) {
    HitRecorder* first = MakeEnemy(5.0f, 0.0f);
    HitRecorder* other = MakeEnemy(-5.0f, 0.0f);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    auto* wallCollider = wall->AddComponent<engine::BoxCollider2D>();
    auto* otherCollider = other->gameObject()->GetComponent<engine::Collider2D>();
    auto* fireball = Launch<FireballController>("fireball", {0.0f, 0.0f, 0.0f}, first->transform(), 1.0f);
    ASSERT_NE(fireball, nullptr);

    // The contact is reported by a direct call, so the objects need not overlap and the order of
    // events is fixed.
    fireball->OnTriggerEnter2D(*otherCollider);
    EXPECT_EQ(fireball->Target(), first->transform()) << "contacts are ignored while the target lives";
    first->gameObject()->SetActive(false);
    fireball->OnTriggerEnter2D(*wallCollider);
    // The inactive enemy stays the recorded target until a suitable one is touched, so a contact
    // with the wall leaves the pointer as it was.
    EXPECT_EQ(fireball->Target(), first->transform()) << "only objects tagged Enemy are taken";
    fireball->OnTriggerEnter2D(*otherCollider);
    EXPECT_EQ(fireball->Target(), other->transform());
}

TEST_F(SkillBulletTest, AMissileDrawsItsSpeedPerFlightAndStartsAtRest) {
    // At a speed of 6 the missile covers at most 3 units in the half second below, so an enemy 50
    // units away keeps it in flight.
    HitRecorder* enemy = MakeEnemy(50.0f, 0.0f);
    auto* missile = Launch<HomingMissleController>("missile", {0.0f, 0.0f, 0.0f}, enemy->transform(), 1.0f);
    ASSERT_NE(missile, nullptr);
    // A whole number from 6 up to but excluding 7 can only be 6, which makes a random speed exact
    // enough to compare.
    EXPECT_FLOAT_EQ(missile->Speed(), 6.0f) << "whole speeds from 6 up to but excluding 7";
    RunSeconds(0.5);
    auto* body = missile->gameObject()->GetComponent<engine::Rigidbody2D>();
    EXPECT_GT(body->velocity().x, 1.0f);
    // Deactivating the missile in mid-flight puts it back while it still has velocity. The next
    // launch gets the same copy, so body refers to the reused missile below.
    missile->gameObject()->SetActive(false);
    auto* again = Launch<HomingMissleController>("missile", {0.0f, 0.0f, 0.0f}, enemy->transform(), 1.0f);
    ASSERT_EQ(again, missile) << "the same copy from the pool";
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << "a reused missile forgets its last flight";
}

TEST_F(SkillBulletTest, AMissileReachesAnEnemyWalkingAway) {
    HitRecorder* enemy = MakeEnemy(4.0f, 0.0f);
    enemy->gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
    auto* missile = Launch<HomingMissleController>("missile", {-4.0f, 6.0f, 0.0f}, enemy->transform(), 55.0f);
    ASSERT_NE(missile, nullptr);
    ASSERT_TRUE(RunUntilLanded(missile, 6.0));
    EXPECT_EQ(enemy->hits, std::vector<float>{55.0f});
    EXPECT_LT(enemy->transform()->position().x, 3.9f) << "the enemy did walk";
    EXPECT_EQ(hitEffects, 1);
}

TEST_F(SkillBulletTest, AMissileWhoseEnemyDiedFliesOnAndTakesTheNextEnemyItTouches) {
    HitRecorder* first = MakeEnemy(8.0f, 0.0f);
    HitRecorder* next = MakeEnemy(3.0f, 0.0f);
    // The next enemy starts outside the missile's way and steps into it once the first died.
    next->transform()->SetPosition({3.0f, 5.0f, 0.0f});
    auto* missile = Launch<HomingMissleController>("missile", {0.0f, 0.0f, 0.0f}, first->transform(), 9.0f);
    ASSERT_NE(missile, nullptr);
    RunFrames(2);
    // The missile set out along x toward the first enemy, so flying straight on leads it through
    // (3, 0), where the next enemy is placed.
    EXPECT_FLOAT_EQ(missile->StartingDirection().x, 1.0f);
    first->gameObject()->SetActive(false);
    next->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntilLanded(missile, 6.0));
    EXPECT_TRUE(first->hits.empty());
    // The hit carries the 9 given at launch, so changing the target keeps the damage.
    EXPECT_EQ(next->hits, std::vector<float>{9.0f});
}

TEST_F(SkillBulletTest, AMissileWithoutATargetHeadsAlongX) {
    auto* missile = Launch<HomingMissleController>("missile", {0.0f, 0.0f, 0.0f}, nullptr, 1.0f);
    ASSERT_NE(missile, nullptr);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(missile->TargetDirection().x, 1.0f);
    EXPECT_GT(missile->transform()->position().x, 0.1f);
    // A turn of -90 degrees takes the y axis (0, 1) to (1, 0), the direction of flight.
    EXPECT_NEAR(missile->transform()->rotation(), -90.0f, 1.0f) << "its y axis along its velocity";
}

TEST_F(SkillBulletTest, AProjectileThatNeverArrivesGoesBackToItsPoolAfterItsLifetime) {
    // Without a target there is nothing to reach, so only the lifetime can end this flight. It has
    // to do so within 10.5 s, which are 315 frames.
    auto* fireball = Launch<FireballController>("fireball", {0.0f, 0.0f, 0.0f}, nullptr, 1.0f);
    ASSERT_NE(fireball, nullptr);
    EXPECT_TRUE(RunUntilLanded(fireball, 10.5));
}

}  // namespace
}  // namespace test

/*
 * Triggers a rain of fireballs over placed enemies and notes each fireball in the frame it first
 * appears, with its time, target and damage. The fixture slows the bullets so that they stay in
 * the air during a watch, which lets the tests count them and tell them apart by their address.
 * Targets and damage are also asked from the rain directly, without a trigger. Enemies are placed
 * first and one frame runs before the rain looks for them, and changes to the stat are made before
 * the trigger.
 */
#include "engine/core/Time.h"
#include "skills/RainOfBullets.h"
#include "skills/SkillBullet.h"
#include "tests/skills/SkillsTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace test {
namespace {

using namespace Corvane::Brasswing;

class RainOfBulletsTest : public SkillsTest {
protected:
    // Copied when the fireball is first seen, because a projectile drops its target when it goes
    // back to its pool. The time counts from the trigger.
    struct Spawned {
        double time;
        engine::Transform* target;
        float damage;
    };

    void SetUp() override {
        SkillsTest::SetUp();
        // Slow fireballs: none arrives while the rain is still falling.
        for (auto& bullet : assets.bullets) bullet.minSpeed = bullet.maxSpeed = 1.0f;
        // Build comes after the speeds are changed, so the skills are set up with the slow
        // bullets. Equal minimum and maximum also take the chance out of the speed.
        Build();
        rain = dynamic_cast<RainOfBullets*>(Controller(SkillCollectedType::RainOfFireball));
        ASSERT_NE(rain, nullptr);
    }

    // Triggers the rain and notes every fireball as it appears, for `seconds`.
    std::vector<Spawned> TriggerAndWatch(double seconds) {
        std::vector<Spawned> spawned;
        std::set<engine::GameObject*> seen;
        const double start = engine::Time::time();
        rain->Trigger();
        auto note = [&] {
            for (engine::GameObject* bullet : ActiveBullets("fireball")) {
                // insert reports false for an address already seen. This relies on no fireball
                // landing during the watch, since a copy reused by the pool would have a known
                // address and be missed.
                if (!seen.insert(bullet).second) continue;
                const auto* projectile = bullet->GetComponent<SkillBullet>();
                spawned.push_back({engine::Time::time() - start, projectile->Target(), projectile->Damage()});
            }
        };
        // Looks once before the first frame, so a fireball dropped inside Trigger itself is noted
        // at time 0.
        note();
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0); ++frame) {
            RunFrames(1);
            note();
        }
        return spawned;
    }

    RainOfBullets* rain = nullptr;
};

TEST_F(RainOfBulletsTest, FiveFireballsOnTwoEnemiesAlternateAndFallATenthToAFifthOfASecondApart) {
    const HitRecorder* left = MakeEnemy(-3.0f, 0.0f);
    const HitRecorder* right = MakeEnemy(3.0f, 0.0f);
    RunFrames(1);
    const std::vector<Spawned> spawned = TriggerAndWatch(1.5);
    ASSERT_EQ(spawned.size(), 5u);
    // Which enemy is hit first is left open. The first two fireballs fix the order, and the later
    // ones have to repeat it: 0, 2 and 4 on one enemy, 1 and 3 on the other.
    engine::Transform* first = spawned[0].target;
    engine::Transform* second = spawned[1].target;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    const std::set<engine::Transform*> enemies{left->transform(), right->transform()};
    EXPECT_TRUE(enemies.contains(first) && enemies.contains(second));
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        EXPECT_EQ(spawned[i].target, i % 2 == 0 ? first : second) << "fireball " << i;
        if (i > 0) {
            const double gap = spawned[i].time - spawned[i - 1].time;
            // Waits are counted in whole frames of 1/30 s.
            EXPECT_GE(gap, 0.1 - 1e-6) << "fireball " << i;
            // A wait of 0.2 s can end up to one frame late, so the limit is about 0.233 s.
            EXPECT_LE(gap, 0.2 + 1.0 / 30.0 + 1e-6) << "fireball " << i;
        }
    }
}

TEST_F(RainOfBulletsTest, ThreeFireballsOnTenEnemiesTargetThreeDifferentOnes) {
    RainStat(SkillCollectedType::RainOfFireball)->numberOfBullet = 3;
    for (int i = 0; i < 10; ++i) MakeEnemy(-4.5f + static_cast<float>(i), 1.0f);
    RunFrames(1);
    const std::vector<Spawned> spawned = TriggerAndWatch(1.0);
    ASSERT_EQ(spawned.size(), 3u);
    const std::set<engine::Transform*> targets{spawned[0].target, spawned[1].target, spawned[2].target};
    EXPECT_EQ(targets.size(), 3u);
    EXPECT_FALSE(targets.contains(nullptr));
}

TEST_F(RainOfBulletsTest, ARainWithoutEnemiesInRangeSpawnsNothing) {
    struct Case {
        const char* what;
        float x;
        int layer;
    };
    const Case cases[] = {
        {"no enemy at all", 0.0f, -1},
        {"an enemy beyond the scan radius", 20.0f, kSkillEnemyLayer},
        {"an enemy on another layer", 1.0f, 3},
    };
    for (const Case& c : cases) {
        // Ends the trigger or cooldown left by the case before, which would otherwise affect the
        // trigger of this one.
        rain->ForceStop();
        engine::GameObject* enemy = nullptr;
        // A negative layer stands for the case without an enemy, so nothing is created and enemy
        // stays null.
        if (c.layer >= 0) {
            enemy = MakeEnemy(c.x, 0.0f)->gameObject();
            enemy->SetLayer(c.layer);
        }
        RunFrames(1);
        EXPECT_TRUE(rain->GetRandomTarget().empty()) << c.what;
        EXPECT_TRUE(TriggerAndWatch(1.0).empty()) << c.what;
        EXPECT_TRUE(rain->IsTriggered() || rain->IsCooldown()) << "the trigger itself is taken: " << c.what;
        if (enemy != nullptr) engine::Object::Destroy(enemy);
        // The frame lets the destruction take effect, so the enemy of this case is gone before the
        // next one scans.
        RunFrames(1);
    }
}

TEST_F(RainOfBulletsTest, EveryProjectileDealsTheDamageLessAtMostTheMissRange) {
    auto stat = RainStat(SkillCollectedType::RainOfFireball);
    stat->damage = 100;
    stat->damageMissRange = 0.2f;
    float lowest = 100.0f;
    float highest = 0.0f;
    // A miss of up to 0.2 takes at most 20 from 100, so rolls lie between 80 and 100. With 500
    // evenly spread rolls, it is practically impossible that none falls below 85 or none above 95.
    for (int i = 0; i < 500; ++i) {
        const float damage = rain->GetRealDamage();
        lowest = std::min(lowest, damage);
        highest = std::max(highest, damage);
    }
    EXPECT_GE(lowest, 80.0f);
    EXPECT_LE(highest, 100.0f);
    EXPECT_LT(lowest, 85.0f) << "the miss is drawn over the whole range";
    EXPECT_GT(highest, 95.0f);

    MakeEnemy(2.0f, 0.0f);
    RunFrames(1);
    for (const Spawned& spawned : TriggerAndWatch(1.0)) {
        EXPECT_GE(spawned.damage, 80.0f);
        EXPECT_LE(spawned.damage, 100.0f);
    }
}

TEST_F(RainOfBulletsTest, TheEndOfALevelStopsARainStillFalling) {
    MakeEnemy(2.0f, 0.0f);
    RunFrames(1);
    rain->Trigger();
    // The first fireball falls at the trigger and the others 0.1 to 0.2 s apart, so after 0.25 s
    // some but not all five are in the air.
    RunSeconds(0.25);
    const std::size_t before = ActiveBullets("fireball").size();
    ASSERT_GT(before, 0u);
    ASSERT_LT(before, 5u);
    manager->StopAll();
    RunSeconds(1.0);
    EXPECT_EQ(ActiveBullets("fireball").size(), before) << "no fireball falls after the level ended";
}

TEST_F(RainOfBulletsTest, APlainSkillAssetMakesARainThatDoesNothing) {
    rain->skillStat = std::make_shared<SkillCollectedSO>();
    // Awake runs again so that the rain takes up the replaced stat. A plain skill stat is not a
    // rain stat, so CurStat becomes null, and targets, damage and spawning have to cope with that.
    rain->Awake();
    MakeEnemy(2.0f, 0.0f);
    RunFrames(1);
    EXPECT_EQ(rain->CurStat(), nullptr);
    EXPECT_TRUE(rain->GetRandomTarget().empty());
    EXPECT_FLOAT_EQ(rain->GetRealDamage(), 0.0f);
    EXPECT_TRUE(TriggerAndWatch(1.0).empty());
}

TEST_F(RainOfBulletsTest, FireballsStartTurnedTowardTheirTarget) {
    MakeEnemy(8.0f, 0.0f);
    RunFrames(1);
    rain->Trigger();
    const std::vector<engine::GameObject*> bullets = ActiveBullets("fireball");
    ASSERT_FALSE(bullets.empty());
    // From the drop point (0, 8) down to (8, 0).
    EXPECT_NEAR(bullets[0]->transform()->rotation(), -45.0f, 0.5f);
}

}  // namespace
}  // namespace test

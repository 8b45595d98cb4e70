/*
 * Checks that a bullet hits what lies between two of its positions and not just what it overlaps
 * at the end of a frame. Fire spawns a pooled bullet and gives it its damage, frames move it, and
 * the recorders list the damage they took. Tests that want another bulletSpeed or deactivateOnHit
 * set it before StartPools. A bullet that hits returns to the pool, so its previous position, last
 * hit and damage must not carry over to the next shot.
 */
#include "combat/Projectile.h"

#include "engine/core/Time.h"
#include "tests/combat/UnitTestKit.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using test_kit::CombatFixture;
using test_kit::DamageRecorder;

class ProjectileTest : public CombatFixture {
protected:
    // Spawning places and activates the bullet, then Init sets the damage for this flight. No
    // frame may run in between, or the bullet would fly with the damage of its last use.
    Projectile* Fire(engine::Vector3 from, float damage) {
        engine::GameObject* object = pools->Spawn(Vessik::PoolerTarget::NONE, kBullet, from);
        auto* bullet = object->GetComponent<Projectile>();
        bullet->Init(damage);
        return bullet;
    }
};

class FastBulletTest : public ProjectileTest, public ::testing::WithParamInterface<float> {};

TEST_P(FastBulletTest, AFastBulletNeverPassesThroughAThinTarget) {
    bulletSpeed = GetParam();
    StartPools();
    // Half a frame's flight plus 0.35 puts the target inside the first jump. At speed 30 it stands
    // at 0.85 of a 1 unit jump, at 3000 at 50.35 of 100 units, so a test of the end points alone
    // would miss it.
    DamageRecorder* target = MakeTarget({bulletSpeed / 60.0f + 0.35f, 0.0f});
    Projectile* bullet = Fire({0.0f, 0.0f, 0.0f}, 12.0f);
    RunSeconds(0.5);
    ASSERT_EQ(target->damages, std::vector<float>{12.0f});
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "deactivated by its hit";
}

// 30 frames per second and 0.02 s physics steps: at these speeds a bullet moves 1 to 100
// units between two tests, always far more than the target is wide.
INSTANTIATE_TEST_SUITE_P(Speeds, FastBulletTest, ::testing::Values(30.0f, 150.0f, 600.0f, 3000.0f));

TEST_F(ProjectileTest, TheHitEffectAppearsWhereTheBulletEnteredTheTarget) {
    bulletSpeed = 150.0f;
    StartPools();
    MakeTarget({2.5f, 1.0f});
    Projectile* bullet = Fire({0.0f, 1.0f, 0.0f}, 5.0f);
    // The first frame's step tests the muzzle, then the bullet flies 5 units; the second
    // frame's step tests that span.
    RunFrames(2);
    ASSERT_EQ(ActiveCopies(kHit), 1);
    for (const auto& item : pools->poolerItems()) {
        for (std::size_t i = 0; i < item.pooledObjects.size(); ++i) {
            const engine::GameObject* copy = item.pooledObjects[i];
            // The pools hold waiting copies and other prefabs as well. Just the one active hit
            // effect is of interest.
            if (!copy->activeSelf() || copy->name() != kHit) continue;
            EXPECT_NEAR(copy->transform()->position().x, 2.45f, 1e-3) << "the target's near face";
            EXPECT_NEAR(copy->transform()->position().y, 1.0f, 1e-3);
            EXPECT_EQ(copy->transform()->position().z, 0.0f);
        }
    }
    // Deactivation parks the bullet away from the field and clears its last hit. A hit kept from
    // this flight could affect the first test of the next one.
    EXPECT_EQ(bullet->transform()->position(), Projectile::kParkedPosition);
    EXPECT_FALSE(bullet->LastHit()) << "a parked bullet remembers no hit";
}

TEST_F(ProjectileTest, ABulletThatStaysAfterAHitDamagesEveryTargetOnItsWayOnce) {
    // 60 units per second are 2 per frame, so both targets lie inside a span, 2 to 4 and 6 to 8. A
    // frame can hold one or two physics steps of 0.02 s, and the target must still be damaged
    // once.
    bulletSpeed = 60.0f;
    deactivateOnHit = false;
    StartPools();
    DamageRecorder* first = MakeTarget({3.0f, 0.0f});
    DamageRecorder* second = MakeTarget({7.0f, 0.0f});
    Fire({0.0f, 0.0f, 0.0f}, 4.0f);
    RunSeconds(0.4);
    EXPECT_EQ(first->damages, std::vector<float>{4.0f});
    EXPECT_EQ(second->damages, std::vector<float>{4.0f});
}

TEST_F(ProjectileTest, SomethingThatTakesNoDamageDoesNotStopTheBullet) {
    bulletSpeed = 150.0f;
    StartPools();
    // The last argument makes a target that takes no damage. It is tall and lies right across the
    // path, so the bullet cannot miss it.
    MakeTarget({2.5f, 0.0f}, {0.1f, 2.0f}, false);
    DamageRecorder* behind = MakeTarget({12.0f, 0.0f});
    Projectile* bullet = Fire({0.0f, 0.0f, 0.0f}, 9.0f);
    // By now the bullet has passed 2.5 but not reached 12, so it is still active because the
    // obstacle did not stop it.
    RunSeconds(0.05);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    RunSeconds(0.3);
    EXPECT_EQ(behind->damages, std::vector<float>{9.0f});
}

TEST_F(ProjectileTest, APooledBulletReusedManyTimesBehavesAsAFreshOne) {
    bulletSpeed = 150.0f;
    StartPools();
    DamageRecorder* target = MakeTarget({6.0f, 0.0f});
    // On the line from the parking place to the muzzle: only a bullet that swept from where
    // it waited in the pool would hit it.
    DamageRecorder* trap = MakeTarget({3.0f, 3.0f}, {0.5f, 0.5f});
    int copies = 0;
    for (int shot = 0; shot < 50; ++shot) {
        // The damage is the shot's number, so a value left over from the last flight would be
        // noticed. Shot 0 deals 0 and still counts as a recorded hit.
        Projectile* bullet = Fire({0.0f, 0.0f, 0.0f}, static_cast<float>(shot));
        // Checked before any frame runs: the previous position must already be the muzzle.
        // Otherwise the first sweep would start at the parking place.
        EXPECT_EQ(bullet->PrevPos().x, 0.0f);
        RunSeconds(0.2);
        ASSERT_EQ(target->damages.size(), static_cast<std::size_t>(shot + 1));
        EXPECT_EQ(target->damages.back(), static_cast<float>(shot));
        EXPECT_FALSE(bullet->gameObject()->activeSelf());
        // Counted after the first shot, because that shot may still make the pools grow, for the
        // hit effect as well as for the bullet.
        if (shot == 0) copies = Copies();
    }
    EXPECT_TRUE(trap->damages.empty());
    EXPECT_EQ(Copies(), copies) << "the pools stopped growing after the first shot";
}

TEST_F(ProjectileTest, APausedGameTestsTheSpotUnderTheBullet) {
    StartPools();
    DamageRecorder* target = MakeTarget({0.0f, 0.0f}, {1.0f, 1.0f});
    Projectile* bullet = Fire({0.0f, 0.0f, 0.0f}, 3.0f);
    // Called by hand with no frame since the spawn, so the bullet's previous and current positions
    // are the same, just as when time stands still.
    bullet->DealDamage();
    EXPECT_EQ(target->damages, std::vector<float>{3.0f}) << "a zero-length segment is a point test";
}

}  // namespace
}  // namespace Corvane::Brasswing

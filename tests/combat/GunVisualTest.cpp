/*
 * Checks what a shot looks like: the flash at the muzzles and the gun's recoil. The flash is
 * tested through a real burst from the gun, the recoil by calling Kickback directly and reading
 * the local position against StartPos.
 */
#include "combat/GunVisual.h"

#include "tests/combat/UnitTestKit.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using test_kit::CombatFixture;

class GunVisualTest : public CombatFixture {};

TEST_F(GunVisualTest, EveryShotFlashesEachMuzzleOnceHoweverOftenTheGunWasEnabled) {
    StartPools();
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 2), 2);
    // If re-enabling added another listener without the old one being removed, a shot would flash
    // several times per muzzle and the count would exceed 2 x 2 = 4.
    for (int cycle = 0; cycle < 5; ++cycle) {
        unit.root->SetActive(false);
        unit.root->SetActive(true);
    }
    unit.gun->Init(0);
    unit.gun->ShootTrigger();
    RunSeconds(1.0);
    EXPECT_EQ(ActiveCopies(kImpact), 4) << "two shots, two muzzles";
    for (engine::Transform* muzzle : unit.muzzles) {
        // Flashes are parented to their muzzle, one per shot, so two shots leave two children.
        ASSERT_EQ(muzzle->childCount(), 2);
        const engine::Transform* flash = muzzle->GetChild(0);
        EXPECT_FLOAT_EQ(flash->localScale().x, GunVisual::kImpactScale);
        EXPECT_FLOAT_EQ(flash->localPosition().x, 0.0f);
    }
}

TEST_F(GunVisualTest, TheGunKicksBackAndRecoversInATenthOfASecond) {
    for (float force : {0.15f, -0.15f}) {
        SCOPED_TRACE(force);
        const Unit unit = MakeUnit(Stat(10.0f, 0.0f));
        unit.visual->SetKickBack(force, 10.0f, false);
        engine::Transform* gun = unit.visual->transform();
        const engine::Vector3 rest = unit.visual->StartPos();
        unit.visual->Kickback();
        EXPECT_FLOAT_EQ(gun->localPosition().x, rest.x + force);
        RunFrames(1);
        // 1.5 units per second matches the force of 0.15 times the 10 passed to SetKickBack. One
        // frame recovers 0.05, so the 0.15 is gone after three frames. The sign follows the force,
        // as recovery runs back toward the rest position.
        const float recovered = force > 0.0f ? 1.5f / 30.0f : -1.5f / 30.0f;
        EXPECT_NEAR(gun->localPosition().x, rest.x + force - recovered, 1e-4) << "1.5 units per second";
        RunSeconds(0.1);
        // An exact comparison: more time has passed than the recovery needs, so the gun must stop
        // at rest and not overshoot.
        EXPECT_FLOAT_EQ(gun->localPosition().x, rest.x);
    }
}

TEST_F(GunVisualTest, VerticalJitterStaysInItsRange) {
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f));
    unit.visual->SetKickBack(0.15f, 10.0f, true);
    const engine::Vector3 rest = unit.visual->StartPos();
    // No frame runs between the kicks, so nothing recovers. The offset stays in range because a
    // kick starts from the rest height; adding each one to the last would drift out within 200
    // shots.
    for (int shot = 0; shot < 200; ++shot) {
        unit.visual->Kickback();
        const float dy = unit.visual->transform()->localPosition().y - rest.y;
        EXPECT_GE(dy, -0.035f);
        EXPECT_LE(dy, 0.025f);
    }
}

}  // namespace
}  // namespace Corvane::Brasswing

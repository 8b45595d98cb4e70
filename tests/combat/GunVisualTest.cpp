#include "combat/GunVisual.h"

#include "tests/combat/CombatTestKit.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using test_kit::CombatFixture;

class GunVisualTest : public CombatFixture {};

TEST_F(GunVisualTest, EveryShotFlashesEachMuzzleOnceHoweverOftenTheGunWasEnabled) {
    StartPools();
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 2), 2);
    for (int cycle = 0; cycle < 5; ++cycle) {
        unit.root->SetActive(false);
        unit.root->SetActive(true);
    }
    unit.gun->Init(0);
    unit.gun->ShootTrigger();
    RunSeconds(1.0);
    EXPECT_EQ(ActiveCopies(kImpact), 4) << "two shots, two muzzles";
    for (engine::Transform* muzzle : unit.muzzles) {
        ASSERT_EQ(muzzle->childCount(), 2);
        const engine::Transform* flash = muzzle->GetChild(0);
        EXPECT_FLOAT_EQ(flash->localScale().x, GunVisual::kImpactScale);
        EXPECT_FLOAT_EQ(flash->localPosition().x, 0.0f);
    }
}

TEST_F(GunVisualTest, TheGunKicksBackAndRecoversInATenthOfASecond) {
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f));
    engine::Transform* gun = unit.visual->transform();
    const engine::Vector3 rest = unit.visual->StartPos();
    unit.visual->Kickback();
    EXPECT_FLOAT_EQ(gun->localPosition().x, rest.x + 0.15f);
    RunFrames(1);
    EXPECT_NEAR(gun->localPosition().x, rest.x + 0.15f - 1.5f / 30.0f, 1e-4) << "1.5 units per second";
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(gun->localPosition().x, rest.x);
}

}  // namespace
}  // namespace Corvane::Brasswing

#include "combat/ChickenController.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorControllers.h"
#include "tests/combat/UnitTestKit.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using test_kit::CombatFixture;

std::filesystem::path AssetFolder() {
    const char* folder = std::getenv("BRASSWING_ASSETS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path("assets");
}
using test_kit::FakeSlot;

class ChickenControllerTest : public CombatFixture {
protected:
    FakeSlot* MakeSlot(bool isStatic) {
        FakeSlot* slot = engine::GameObject::Create("Slot")->AddComponent<FakeSlot>();
        slot->isStatic = isStatic;
        return slot;
    }
};

struct TriggerCase {
    const char* what;
    bool hasSlot;
    bool staticSlot;
    GameState state;
    bool fires;
};

TEST_F(ChickenControllerTest, UnitsFireOnlyOnBattleSlotsWhileTheLevelIsPlaying) {
    StartPools();
    const TriggerCase cases[] = {
        {"battle slot, playing", true, false, GameState::Playing, true},
        {"bench slot, playing", true, true, GameState::Playing, false},
        {"battle slot, paused by a dialog", true, false, GameState::Pausing, false},
        {"battle slot, level over", true, false, GameState::Gameover, false},
        {"no slot, playing", false, false, GameState::Playing, false},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameController::state = c.state;
        const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 2, 1.0f));
        if (c.hasSlot) unit.chicken->SetCurNode(MakeSlot(c.staticSlot));
        unit.gun->Init(0);
        int shots = 0;
        unit.gun->OnShoot.AddListener([&](engine::Transform*) { ++shots; });
        RunSeconds(2.5);
        if (c.fires)
            EXPECT_GE(shots, 4) << "a burst of two on every cooldown";
        else
            EXPECT_EQ(shots, 0);
        // The listener refers to this round's counter, so the unit is switched off before that
        // variable goes out of scope.
        unit.root->SetActive(false);
    }
}

TEST_F(ChickenControllerTest, TheUnitPlaysShootWhileABurstEmitsAndIdleOtherwise) {
    StartPools();
    engine::AnimatorControllers::LoadFolder(AssetFolder() / "animators");
    GameController::state = GameState::Playing;
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 3, 1.5f), 1, engine::AnimatorControllers::Get("Chicken"));
    const auto* animator = unit.root->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    unit.chicken->SetCurNode(MakeSlot(false));
    unit.gun->Init(0);
    bool sawShoot = false;
    for (int frame = 0; frame < 30 && !sawShoot; ++frame) {
        RunFrames(1);
        sawShoot = unit.chicken->State() == ChickenState::Shoot;
    }
    ASSERT_TRUE(sawShoot);
    // The animator is read one frame after the unit's state changed, which gives it time to
    // follow.
    RunFrames(1);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Shoot");
    unit.chicken->StopShoot();
    EXPECT_EQ(unit.chicken->State(), ChickenState::Idle) << "a stop is immediate";
    EXPECT_FALSE(unit.gun->IsShooting());
    // Pausing keeps a new burst from starting, so the animator can be seen to settle in Idle.
    GameController::state = GameState::Pausing;
    RunFrames(2);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Idle");
}

TEST_F(ChickenControllerTest, AUnitPutBackInItsPoolMidBurstFiresLikeAFreshOneWhenReused) {
    StartPools();
    GameController::state = GameState::Playing;
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f, 4, 1.0f), 2);
    FakeSlot* slot = MakeSlot(false);
    unit.chicken->SetCurNode(slot);
    unit.gun->Init(0);
    int shots = 0;
    // Added once before the loop, so the same listener counts the shots of every reuse.
    unit.gun->OnShoot.AddListener([&](engine::Transform*) { ++shots; });
    for (int reuse = 0; reuse < 20; ++reuse) {
        SCOPED_TRACE(reuse);
        while (!unit.gun->IsShooting()) RunFrames(1);
        unit.root->SetActive(false);
        unit.root->SetActive(true);
        // The slot and the gun are set up again after each reactivation, as for a unit newly taken
        // from the pool.
        unit.chicken->SetCurNode(slot);
        unit.gun->Init(0);
        // Drops the shots of the interrupted burst, so only those after the reuse count.
        shots = 0;
        int flashes = ActiveCopies(kImpact);
        RunSeconds(2.5);
        EXPECT_GE(shots, 8) << "at least two full bursts of four shots from two muzzles";
        EXPECT_EQ(shots % 2, 0) << "every shot fires both muzzles";
        // Becomes the growth in active flashes over the window, leaving out those already there.
        flashes = ActiveCopies(kImpact) - flashes;
        EXPECT_LE(flashes, shots) << "one flash per muzzle per shot, however often it was reused";
    }
}

TEST_F(ChickenControllerTest, ThePreviewIsTheGunStatsPicture) {
    const Unit unit = MakeUnit(Stat(10.0f, 0.0f));
    EXPECT_EQ(unit.chicken->ChickenPreview(), "chicken_test");
    EXPECT_EQ(unit.chicken->GetGunController(), unit.gun) << "found among the children";
}

}  // namespace
}  // namespace Corvane::Brasswing

/*
 * Checks that a bomb blast effect shakes the main camera and that an enemy death effect does not.
 * The fixture loads the saved level from the project's assets with in-memory preferences and waits
 * until the game is playing. Each case then spawns an effect by its pool key and runs frames
 * before it reads the shake state.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "framework/PoolersManager.h"
#include "level/GameController.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "ui/CamShake.h"

namespace Corvane::Brasswing {
namespace {

class GameplayEffectsTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
        GameplayScene::Register(assets, {0, true}, nullptr);
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        ASSERT_TRUE(runner.RunUntil([] { return GameController::state == GameState::Playing; }, 300));
    }

    std::shared_ptr<const GameAssets> assets;
};

TEST_F(GameplayEffectsTest, ABombBlastShakesTheLevelsCameraAndLeavesItWhereItWas) {
    CamShake* shake = CamShake::Ins();
    ASSERT_NE(shake, nullptr) << "the level scene has its camera shake";
    engine::Transform* camera = engine::Camera::main()->transform();
    // Kept before the spawn, since the camera must return to exactly this position and not merely
    // stop moving.
    const engine::Vector3 rest = camera->localPosition();

    ASSERT_NE(Vessik::PoolersManager::Ins()->Spawn(Vessik::PoolerTarget::NONE, "fx_bomb_blast", {1.0f, 2.0f, 0.0f}),
              nullptr);
    RunFrames(2);
    EXPECT_TRUE(shake->canShake());
    EXPECT_NE(camera->localPosition(), rest);
    // One second is enough for the shake to run out.
    RunSeconds(1.0);
    EXPECT_FALSE(shake->canShake());
    EXPECT_EQ(camera->localPosition(), rest);
}

TEST_F(GameplayEffectsTest, EffectsWithoutAShakeLeaveTheCameraStill) {
    ASSERT_NE(Vessik::PoolersManager::Ins()->Spawn(Vessik::PoolerTarget::NONE, "fx_enemy_death", {1.0f, 2.0f, 0.0f}),
              nullptr);
    RunFrames(2);
    EXPECT_FALSE(CamShake::Ins()->canShake());
}

}  // namespace
}  // namespace Corvane::Brasswing

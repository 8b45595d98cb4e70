#include "scenes/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "level/LevelHud.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/RecordingCanvas.h"

#include <gmock/gmock.h>

namespace Corvane::Brasswing {
namespace {

using testing::IsSupersetOf;

using DemoSceneTest = test::HeadlessTest;

// The demo is a picture of the battle without a level: its HUD is the level's, showing
// sample values, and it needs no data scene.
TEST_F(DemoSceneTest, DrawsTheSharedHudWithItsSampleWithoutADataScene) {
    test::LoadProjectAssets();
    engine::LogCapture log;
    DemoScene::Build();
    RunFrames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "nothing asks for a dispatcher";

    const auto huds = engine::World::Get().FindObjects(
        [](const engine::GameObject& object) { return object.GetComponent<LevelHud>() != nullptr; });
    ASSERT_EQ(huds.size(), 1u);
    test::RecordingCanvas canvas(engine::Camera::screenWidth(), engine::Camera::screenHeight());
    huds[0]->GetComponent<LevelHud>()->DrawOverlay(canvas);
    EXPECT_THAT(canvas.TextLines(), IsSupersetOf({"12.5K", "WAVE 3/10", "BUY", "50", "04:59", "12:30"}));
    ASSERT_NE(canvas.FindSprite("skill_freeze"), nullptr) << "the controls are shown";
    const float progress = huds[0]->GetComponent<LevelHud>()->progress();
    EXPECT_GE(progress, 0.35f);
    EXPECT_LE(progress, 0.65f);
}

}  // namespace
}  // namespace Corvane::Brasswing

// The skill keys of the gameplay scene, through scripted input.
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/Prefs.h"
#include "level/GameController.h"
#include "scenes/GameplayScene.h"
#include "skills/SkillCollectedManager.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace Corvane::Brasswing {
namespace {

class SkillKeysTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        auto source = std::make_unique<engine::ScriptedInputSource>();
        script = source.get();
        inputSystem = std::make_unique<engine::InputSystem>(std::move(source));
        engine::Application::AddSystem(inputSystem.get());
        GameplayScene::Register(test::LoadProjectAssets(), {1, true}, nullptr);
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        ASSERT_TRUE(runner.RunUntil([] { return GameController::state == GameState::Playing; }, 300));
        manager = SkillCollectedManager::Ins();
        ASSERT_NE(manager, nullptr);
    }

    void Press(engine::KeyCode key) {
        script->Key(script->frame() + 1, key);
        RunFrames(3);
    }

    engine::ScriptedInputSource* script = nullptr;
    std::unique_ptr<engine::InputSystem> inputSystem;
    SkillCollectedManager* manager = nullptr;
};

TEST_F(SkillKeysTest, EachNumberKeyTriggersItsSkillWhenOneIsHeld) {
    struct Case {
        engine::KeyCode key;
        SkillCollectedType type;
    };
    const Case cases[] = {
        {engine::KeyCode::Alpha1, SkillCollectedType::FreezeAllEnemy},
        {engine::KeyCode::Alpha2, SkillCollectedType::RainOfFireball},
        {engine::KeyCode::Alpha3, SkillCollectedType::RainOfMissile},
        {engine::KeyCode::Alpha4, SkillCollectedType::ReduceHaftMovement},
    };
    for (const Case& c : cases) {
        SkillController* controller = manager->GetSkillController(c.type);
        ASSERT_NE(controller, nullptr) << engine::EnumName(c.type);
        Press(c.key);
        EXPECT_FALSE(controller->IsCooldown()) << engine::EnumName(c.type) << ": none held, nothing happens";
        manager->AddSkill(c.type, 1);
        Press(c.key);
        EXPECT_TRUE(controller->IsCooldown()) << engine::EnumName(c.type);
        for (const Case& other : cases) {
            if (other.type == c.type) continue;
            if (static_cast<int>(other.type) > static_cast<int>(c.type)) {
                EXPECT_FALSE(manager->GetSkillController(other.type)->IsCooldown())
                    << engine::EnumName(c.key) << " triggered " << engine::EnumName(other.type);
            }
        }
    }
}

}  // namespace
}  // namespace Corvane::Brasswing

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
#include "tests/support/ScriptedLevelTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace Corvane::Brasswing {
namespace {

class SkillKeysTest : public test::ScriptedLevelTest {
protected:
    void SetUp() override {
        ScriptedLevelTest::SetUp();
        LoadScriptedLevel();
        manager = SkillCollectedManager::Ins();
        ASSERT_NE(manager, nullptr);
    }

    void Press(engine::KeyCode key) {
        // The key is scripted for the frame after the current one, so this must come before
        // RunFrames. Three frames then carry the run past that press before the caller looks at
        // the result.
        script->Key(script->frame() + 1, key);
        RunFrames(3);
    }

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
        // Pressed once with nothing added first, so the cooldown seen after the second press can
        // be put down to the skill added in between.
        Press(c.key);
        EXPECT_FALSE(controller->IsCooldown()) << engine::EnumName(c.type) << ": none held, nothing happens";
        manager->AddSkill(c.type, 1);
        Press(c.key);
        EXPECT_TRUE(controller->IsCooldown()) << engine::EnumName(c.type);
        for (const Case& other : cases) {
            if (other.type == c.type) continue;
            // The cases share one level and nothing here ends a cooldown, so a skill triggered in
            // an earlier pass may still be cooling down. Comparing only with higher enum values
            // leaves those out, which relies on the enum values rising in the order of the table.
            if (static_cast<int>(other.type) > static_cast<int>(c.type)) {
                EXPECT_FALSE(manager->GetSkillController(other.type)->IsCooldown())
                    << engine::EnumName(c.key) << " triggered " << engine::EnumName(other.type);
            }
        }
    }
}

}  // namespace
}  // namespace Corvane::Brasswing

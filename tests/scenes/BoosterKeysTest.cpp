// The keys 5 to 8 of the real gameplay scene buy the four boosters.
#include "scenes/BoosterKeys.h"

#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/Prefs.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "scenes/GameplayScene.h"
#include "skills/BoosterManager.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/ScriptedLevelTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace Corvane::Brasswing {
namespace {

// Loads the level with the default arguments of LoadScriptedLevel; the tests then press keys
// through the script.
class BoosterKeysTest : public test::ScriptedLevelTest {
protected:
    void SetUp() override {
        ScriptedLevelTest::SetUp();
        LoadScriptedLevel();
    }
};

TEST_F(BoosterKeysTest, EachKeyBuysItsBoosterWhileTheCoinsLast) {
    struct Case {
        engine::KeyCode key;
        BoosterType type;
    };
    const Case cases[] = {
        {engine::KeyCode::Alpha5, BoosterType::DOUBLE_GUN_DAMAGE},
        {engine::KeyCode::Alpha6, BoosterType::DOUBLE_GUN_FIRE_RATE},
        {engine::KeyCode::Alpha7, BoosterType::DOUBLE_ENEMY_COIN},
        {engine::KeyCode::Alpha8, BoosterType::INVINCIBLE_SHIELD},
    };
    UserDataHandler* save = UserDataHandler::Ins();
    const BoosterManager* boosters = BoosterManager::Ins();
    // A fatal check, because the loop below uses the pointer to look up prices.
    ASSERT_NE(boosters, nullptr) << "the data scene's boosters reach the level";
    for (const Case& c : cases) {
        const int price = boosters->GetBoosterCtr(c.type)->BoosterPrice();
        // Exactly the price is put in the save, so a purchase must leave 0. A wrong price or a
        // second charge would show in the remaining coins.
        save->coin = price;
        // Checked before the press, so that the active state seen afterwards comes from this key
        // and not from an earlier one.
        ASSERT_FALSE(boosters->IsBoosterActive(c.type)) << engine::EnumName(c.type);
        // The key falls on the next script frame, and three frames are run so that the press is
        // handled before the checks.
        script->Key(script->frame() + 1, c.key);
        RunFrames(3);
        EXPECT_TRUE(boosters->IsBoosterActive(c.type)) << engine::EnumName(c.type);
        EXPECT_EQ(save->coin, 0) << engine::EnumName(c.type);
    }
    // A single coin stands for too little money; it must still be there after the press, so a
    // refused purchase takes no part payment.
    save->coin = 1;
    script->Key(script->frame() + 1, engine::KeyCode::Alpha5);
    RunFrames(3);
    EXPECT_EQ(save->coin, 1) << "too few coins buy nothing";
}

}  // namespace
}  // namespace Corvane::Brasswing

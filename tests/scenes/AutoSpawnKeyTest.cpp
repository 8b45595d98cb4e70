// The automatic buyer in the real gameplay scene, switched by the key A.
#include "scenes/AutoSpawnKey.h"

#include "board/AutoSpawnGun.h"
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/Prefs.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/ScriptedLevelTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace Corvane::Brasswing {
namespace {

class AutoSpawnKeyTest : public test::ScriptedLevelTest {
protected:
    void SetUp() override {
        ScriptedLevelTest::SetUp();
        LoadScriptedLevel({0, true});
        // The buyer is looked up by its component, so the test does not depend on the object's
        // name. If none is found, the assertion ends SetUp with a fatal failure and the test body
        // does not run.
        const engine::GameObject* object = engine::World::Get().FindObject(
            [](const engine::GameObject& o) { return o.GetComponent<AutoSpawnGun>() != nullptr; });
        ASSERT_NE(object, nullptr);
        buyer = object->GetComponent<AutoSpawnGun>();
    }

    int UnitsOnBoard() const {
        const BoardController* board = BoardController::Ins();
        int units = 0;
        // The comparison counts as 1 for a full node and 0 otherwise.
        for (int i = 0; i < board->NodeCount(); ++i) units += board->GetNodeById(i)->state == NodeState::Full;
        return units;
    }

    AutoSpawnGun* buyer = nullptr;
};

TEST_F(AutoSpawnKeyTest, TheKeyASwitchesTheBuyerWhichBuysEveryAuthoredPeriod) {
    EXPECT_FLOAT_EQ(buyer->SpawnTime(), assets->board.autoSpawnTime);
    EXPECT_FALSE(buyer->IsActive()) << "a new player starts with it off";
    UserDataHandler* save = UserDataHandler::Ins();
    // Plenty of coins, so that the timer alone decides when a unit is bought.
    save->coin = 100000;
    const int units = UnitsOnBoard();

    // The key is set for the script's next frame; the few frames run afterwards give the game time
    // to act on it.
    script->Key(script->frame() + 1, engine::KeyCode::A);
    RunFrames(3);
    EXPECT_TRUE(buyer->IsActive());
    EXPECT_TRUE(save->setting.isAutoSpawnGun);
    // With a period of T seconds, the board is checked about 0.3 seconds before T and again about
    // 0.2 seconds after it. That brackets the first purchase and leaves no time for a second one.
    RunSeconds(buyer->SpawnTime() - 0.3);
    EXPECT_EQ(UnitsOnBoard(), units);
    RunSeconds(0.5);
    EXPECT_EQ(UnitsOnBoard(), units + 1);
    EXPECT_LT(save->coin, 100000);

    script->Key(script->frame() + 1, engine::KeyCode::A);
    RunFrames(3);
    // The same key switches it off again, and the saved setting has to follow the running buyer
    // both ways.
    EXPECT_FALSE(buyer->IsActive());
    EXPECT_FALSE(save->setting.isAutoSpawnGun);
}

}  // namespace
}  // namespace Corvane::Brasswing

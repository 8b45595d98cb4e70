// The gun panel mounted on the real gameplay scene, pressed through the scripted pointer.
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "data/DataGroup.h"
#include "data/GunShopSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "level/GameController.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/ScriptedLevelTest.h"
#include "ui/Dialog.h"
#include "ui/GunSelectionUI.h"

#include <gtest/gtest.h>

#include <memory>

namespace Corvane::Brasswing {
namespace {

// Runs in a fully loaded scripted level, so the board, the save and the gun catalog used below are
// the level's own objects and not test doubles.
class GunSelectionInGameplayTest : public test::ScriptedLevelTest {
protected:
    void SetUp() override {
        ScriptedLevelTest::SetUp();
        LoadScriptedLevel();
    }

    // Counts the slots that are Full and hold an item whose id equals the type. The item pointer
    // is tested before Id() is called, so a Full slot without an item is passed over.
    int UnitsOfType(int type) const {
        const BoardController* board = BoardController::Ins();
        int count = 0;
        for (int i = 0; i < board->NodeCount(); ++i) {
            const Node* node = board->GetNodeById(i);
            if (node->state == NodeState::Full && node->CurNodeItem() && node->CurNodeItem()->Id() == type) ++count;
        }
        return count;
    }
};

TEST_F(GunSelectionInGameplayTest, TheBuyButtonPutsAUnitOfTheShownTypeOnTheBoard) {
    // A canvas of its own over the level's HUD, whose event system takes the presses.
    engine::Camera::SetScreenSize(540, 960);
    auto* canvas = engine::GameObject::Create("Hud Stand-in")->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(40);
    GunSelectionUI* panel = GunSelectionUI::Build(canvas->rectTransform());
    ASSERT_NE(panel, nullptr);
    // The panel reads the save and the catalog when it starts, so a frame has to pass before it is
    // pressed.
    runner.RunFrames(1);
    UserDataHandler::Ins()->coin = 500;
    const DataGroup* catalog = DataGroup::Ins();
    // The expected price comes from the catalog, with the passive reduction applied, so the test
    // keeps its meaning when prices are retuned.
    const int price =
        catalog->GetRealGunPrice(catalog->gunShopData->gunStats[0]->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE);
    const int before = UnitsOfType(0);

    engine::Transform* buy = Dialog::FindElement(*panel->transform(), "BuyButton");
    const engine::UiRect rect = buy->gameObject()->GetComponent<engine::RectTransform>()->rect();
    // The tap is booked for the next frame at the middle of the button. The frames run afterwards
    // let it be played and handled before the board is counted.
    script->Tap(script->frame() + 1, rect.min + rect.size * 0.5f);
    runner.RunFrames(3);

    EXPECT_EQ(UnitsOfType(0), before + 1);
    EXPECT_EQ(UserDataHandler::Ins()->coin, 500 - price);
}

}  // namespace
}  // namespace Corvane::Brasswing

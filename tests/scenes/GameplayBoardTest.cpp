// The player's drags on the real gameplay scene, through the scripted pointer.
#include "autoplay/Autoplayer.h"
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/Shield.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/ScriptedLevelTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

using engine::Vector2;
using Space = engine::ScriptedInputSource::Space;

// Where a drag ends: a slot, or one of the places that are no slot.
constexpr int kToEmptySpace = -1;
// Both markers are negative, so a drag target of zero or more can be read directly as a slot
// index.
constexpr int kToDeleteButton = -2;
// The slots a case looks at: the five battle slots and the first bench row.
constexpr int kShownSlots = 10;

// Loads level 1 for each case and drives it by pointer or key events placed on later frames of the
// script. A case sets the slots with Layout, acts, then compares the slots through Describe and
// UnitsOnSlots.
class GameplayBoardTest : public test::ScriptedLevelTest {
protected:
    void SetUp() override {
        ScriptedLevelTest::SetUp();
        // The game's own portrait screen, on which the HUD keeps clear of the slots.
        engine::Camera::SetScreenSize(540, 960);
        // The screen size has to be set before this call, because pointer positions given in world
        // units are mapped through the main camera. The board is fetched only afterwards, since
        // the scene brings it.
        LoadScriptedLevel({1, true}, test::ThroughMainCamera);
        board = BoardController::Ins();
        ASSERT_NE(board, nullptr);
        // Every type already unlocked: a merge into a new type would otherwise announce it
        // with a dialog that holds the game, and these cases are about the drags alone.
        UserDataHandler* save = UserDataHandler::Ins();
        for (int id = 0; id < static_cast<int>(save->gunStats.size()); ++id) save->UnlockGun(id);
    }

    // Empties the board, then places units of the given types on the first slots (-1: empty).
    void Layout(const std::vector<int>& types) {
        // The whole board is cleared, not just the slots about to be filled, so the units a level
        // starts with cannot mix into a case. A unit goes back to its pool while its slot still
        // refers to it, and only then does the slot become Empty.
        for (int i = 0; i < board->NodeCount(); ++i) {
            Node* node = board->GetNodeById(i);
            if (node->state == NodeState::Full && node->CurNodeItem()) node->CurNodeItem()->BackToPool();
            node->ChangeStateTo(NodeState::Empty);
        }
        const auto& guns = DataGroup::Ins()->gunShopData->gunStats;
        for (std::size_t i = 0; i < types.size(); ++i) {
            // The position in the list is the slot and the value is the type, which also picks the
            // pool key. For example, {0, -1, 1} puts type 0 on slot 0, leaves slot 1 empty and
            // puts type 1 on slot 2.
            if (types[i] >= 0) board->GetNodeById(static_cast<int>(i))->CreateItem(types[i], guns[types[i]]->poolKey);
        }
    }

    // The types on the shown slots, "." for an empty one.
    std::string Describe() const {
        std::string text;
        for (int i = 0; i < kShownSlots; ++i) {
            const Node* node = board->GetNodeById(i);
            if (!text.empty()) text += ' ';
            // A slot marked Full but holding no unit also prints as ".", so this text alone cannot
            // reveal that mismatch; UnitsOnSlots reports it.
            text +=
                node->state == NodeState::Full && node->CurNodeItem() ? std::to_string(node->CurNodeItem()->Id()) : ".";
        }
        return text;
    }

    // Counts over the whole board, so a unit that ended up beyond the shown slots still changes
    // the result. On the way it checks that each Full slot and its unit refer to each other, which
    // catches a move that updated only one side.
    int UnitsOnSlots() const {
        int count = 0;
        for (int i = 0; i < board->NodeCount(); ++i) {
            const Node* node = board->GetNodeById(i);
            if (node->state != NodeState::Full) continue;
            ++count;
            EXPECT_NE(node->CurNodeItem(), nullptr) << "slot " << i << " is Full without a unit";
            // The expectation above records a failure but does not stop the loop, so the pointer
            // is tested again before use.
            if (node->CurNodeItem()) {
                EXPECT_EQ(node->CurNodeItem()->GetNode(), node) << "slot " << i;
            }
        }
        return count;
    }

    // Gives world coordinates with the depth dropped, which is why Drag schedules its events in
    // Space::World.
    Vector2 SlotPoint(int slot) const {
        const engine::Vector3 at = board->GetNodeById(slot)->transform()->position();
        return {at.x, at.y};
    }

    // Press, six steps ending over the target, then the release there, as a hand does it.
    void Drag(Vector2 from, Vector2 to) {
        // Events are placed relative to the script's current frame, so drags can follow each other
        // in one case. If that frame is 10, the press falls on 11, the six moves on 12 to 17 and
        // the release on 18.
        const int frame = script->frame() + 1;
        constexpr int kSteps = 6;
        script->Press(frame, from, Space::World);
        for (int step = 1; step <= kSteps; ++step) {
            // The cast keeps the division fractional: step 3 gives 0.5, and step 6 gives exactly
            // 1, so the pointer is over the target before the release.
            script->Move(frame + step, Vector2::Lerp(from, to, static_cast<float>(step) / kSteps), Space::World);
        }
        script->Release(frame + kSteps + 1, to, Space::World);
        // Runs until the script has no events left, with 100 frames as the bound. The two extra
        // frames let the game act on the release before the case reads the board.
        for (int guard = 0; guard < 100 && !script->finished(); ++guard) RunFrames(1);
        RunFrames(2);
    }

    BoardController* board = nullptr;
};

// One drag and the board it must leave: expected is the text from Describe, and units is the count
// over all slots.
struct DragCase {
    const char* what;
    int from;
    int to;
    const char* expected;
    int units;
};

TEST_F(GameplayBoardTest, DragsMoveMergeSwapDeleteAndReturnHome) {
    // Slots 0-4 fire (one per lane), 5-9 are the first bench row.
    Layout({0, 0, 1, -1, -1, -1, 11, 11});
    ASSERT_EQ(Describe(), "0 0 1 . . . 11 11 . .");
    // The rows share one board and run in order, each starting from the text the row before it
    // expects, so inserting or reordering one changes those after it. Merging two type-0 units
    // leaves one type-1 unit on the target slot. Type 11 does not merge, and swapping two of them
    // leaves the text unchanged.
    const DragCase cases[] = {
        {"move onto an empty battle slot", 0, 3, ". 0 1 0 . . 11 11 . .", 5},
        {"merge two type-0 units", 1, 3, ". . 1 1 . . 11 11 . .", 4},
        {"merge two type-1 units", 2, 3, ". . . 2 . . 11 11 . .", 3},
        {"swap different types", 3, 6, ". . . 11 . . 2 11 . .", 3},
        {"equal units of the last type swap", 3, 7, ". . . 11 . . 2 11 . .", 3},
        {"dropped on its own slot it goes home", 6, 6, ". . . 11 . . 2 11 . .", 3},
        {"released over empty space it goes home", 6, kToEmptySpace, ". . . 11 . . 2 11 . .", 3},
        {"a press on an empty slot carries nothing", 0, 6, ". . . 11 . . 2 11 . .", 3},
        {"the delete button removes the unit", 6, kToDeleteButton, ". . . 11 . . . 11 . .", 2},
        {"from the bench onto a battle slot", 7, 0, "11 . . 11 . . . . . .", 2},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 to = c.to >= 0 ? SlotPoint(c.to)
                           : c.to == kToEmptySpace
                               ? Vector2{0.0f, 8.0f}
                               : Vector2{GameplayScene::kDeleteButtonX, GameplayScene::kDeleteButtonY};
        Drag(SlotPoint(c.from), to);
        EXPECT_EQ(Describe(), c.expected);
        EXPECT_EQ(UnitsOnSlots(), c.units);
        // A unit still in hand would spoil the start of the next row.
        EXPECT_EQ(board->CarryingNode(), nullptr);
    }
}

TEST_F(GameplayBoardTest, ADragThatStartsOnTheInterfaceLeavesTheBoardAlone) {
    Layout({0, -1, -1, -1, -1, -1, 0});
    // A panel of the interface covering the whole screen, as an open dialog would.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = engine::GameObject::Create("Dialog Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvas->transform());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta make the panel exactly as large as its
    // canvas.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    panel->AddComponent<engine::Image>();

    Drag(SlotPoint(6), SlotPoint(0));
    EXPECT_EQ(Describe(), "0 . . . . . 0 . . .") << "no unit was picked up under the panel";
    EXPECT_EQ(board->CarryingNode(), nullptr);

    // The repeated drag is the control: it merges the two type-0 units into type 1 on slot 0,
    // which shows that the first attempt was aimed correctly and failed because of the panel.
    panel->SetActive(false);
    Drag(SlotPoint(6), SlotPoint(0));
    EXPECT_EQ(Describe(), "1 . . . . . . . . .") << "with the panel gone the same drag merges";
}

TEST_F(GameplayBoardTest, TheKeyBBuysAUnitOfTheSelectedTypeUntilTheBoardIsFull) {
    UserDataHandler* save = UserDataHandler::Ins();
    const auto& guns = DataGroup::Ins()->gunShopData->gunStats;
    // Price, coins and unit count are read before the key press, so the checks compare differences
    // and do not depend on the starting values.
    const int price = guns[static_cast<std::size_t>(save->gunSelectedIndex)]->buyingPrice;
    const int coins = save->coin;
    const int units = UnitsOnSlots();
    script->Key(script->frame() + 1, engine::KeyCode::B);
    RunFrames(3);
    EXPECT_EQ(UnitsOnSlots(), units + 1);
    EXPECT_EQ(save->coin, coins - price);

    std::vector<int> full(static_cast<std::size_t>(board->NodeCount()), 0);
    Layout(full);
    // Set after the layout, so any sale would show as a difference from this balance.
    save->coin = 100000;
    script->Key(script->frame() + 1, engine::KeyCode::B);
    RunFrames(3);
    EXPECT_EQ(save->coin, 100000) << "nothing is sold without a free slot";
    EXPECT_EQ(UnitsOnSlots(), board->NodeCount());
}

TEST_F(GameplayBoardTest, TheAutoplayerSeesTheBoardAndNeverStartsASecondDragMidCarry) {
    const auto found = engine::World::Get().FindObjects(
        [](const engine::GameObject& object) { return object.GetComponent<Shield>() != nullptr; });
    ASSERT_EQ(found.size(), 1u);
    auto* shield = found[0]->GetComponent<Shield>();
    ASSERT_NE(shield, nullptr);
    Layout({0, -1, -1, -1, -1, 0, 3});
    Autoplayer* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>(script, shield);
    // Taken before any frame runs, so the picture must match the layout just made. Slots 0 and 5
    // lie on either side of the border between battle slots and bench.
    const AutoplayPlanner::Situation picture = player->TakePicture();
    ASSERT_EQ(static_cast<int>(picture.slots.size()), board->NodeCount());
    EXPECT_TRUE(picture.slots[0].battle);
    EXPECT_EQ(picture.slots[0].unitType, 0);
    EXPECT_FALSE(picture.slots[5].battle);
    EXPECT_EQ(picture.slots[6].unitType, 3);
    EXPECT_EQ(picture.coins, UserDataHandler::Ins()->coin);
    EXPECT_FLOAT_EQ(picture.shieldLeft, 1.0f);

    for (int frame = 0; frame < 600; ++frame) {
        // Sampled before the frame runs, because a press within that frame may itself begin a
        // carry and would then look like a second one.
        const bool carrying = board->CarryingNode() != nullptr;
        RunFrames(1);
        if (engine::Input::GetMouseButtonDown(0)) {
            EXPECT_FALSE(carrying) << "a press mid-carry on frame " << frame;
        }
    }
    // Without this, a player that never pressed at all would pass the loop above.
    EXPECT_GT(player->movesMade(), 3);
    int firing = 0;
    for (int i = 0; i < GameplayScene::kBattleSlots; ++i) {
        firing += board->GetNodeById(i)->state == NodeState::Full ? 1 : 0;
    }
    EXPECT_EQ(firing, GameplayScene::kBattleSlots) << "every lane has a unit once the coins allow";
}

}  // namespace
}  // namespace Corvane::Brasswing

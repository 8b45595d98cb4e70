/*
 * Drives a six-slot board with a scripted pointer, frame by frame, and checks what each gesture
 * leaves behind. A test lays out units, plays a drag, compares the slots with a short text
 * picture, and then usually runs the fixture's bookkeeping check for lost or doubled units. The
 * board state and the game state are static, so they are read and set through their classes and
 * not through the fixture's board. Further tests cover merge events, shooting by slot kind,
 * purchases, broken pointer input and the reuse of pooled units.
 */
#include "board/BoardController.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "tests/board/BoardTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using engine::ScriptedInputSource;
using engine::Vector2;
using test_kit::BoardFixture;

constexpr ScriptedInputSource::Space kWorld = ScriptedInputSource::Space::World;

class BoardControllerTest : public BoardFixture {};

struct StartCase {
    int levelId;
    int expectedType;
};

class BoardStartTest : public BoardFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    // Runs before SetUp, which copies levelId into the save data just before it builds the board.
    // Setting it in the test body would be too late, as the starting units are placed by then.
    BoardStartTest() { levelId = GetParam().levelId; }
};

// The label shows the type plus one in two digits: level 5 expects type 2 on four slots, each
// labelled "03".
TEST_P(BoardStartTest, TheLevelStartsWithFourUnitsOfItsType) {
    int units = 0;
    for (int i = 0; i < kSlots; ++i) {
        const Node* node = board->GetNodeById(i);
        if (node->state != NodeState::Full) continue;
        ++units;
        EXPECT_EQ(node->CurNodeItem()->Id(), GetParam().expectedType);
        const auto* label = node->CurNodeItem()->numberGUI->NumberText();
        EXPECT_EQ(label->text(), fmt::format("{:02d}", GetParam().expectedType + 1));
    }
    EXPECT_EQ(units, 4);
    ExpectNoUnitLostOrDuplicated();
}

// 12 unit types: the start type is capped at 12 / 2 = 6.
INSTANTIATE_TEST_SUITE_P(Levels, BoardStartTest,
                         ::testing::Values(StartCase{0, 0}, StartCase{1, 0}, StartCase{5, 2}, StartCase{13, 6},
                                           StartCase{19, 6}));

// Where a drag ends: a slot, or one of the places that are no slot.
constexpr int kToEmptySpace = -1;
// Both markers are negative so that they cannot clash with a slot number, which starts at 0.
constexpr int kToDeleteButton = -2;

struct DragCase {
    const char* what;
    int from;
    int to;
    const char* expected;
};

// The rows form one continuous story: the layout is set once and each drag starts from the slots
// the row before left behind. The first move turns "0 0 1 . 11 11" into ". 0 1 0 11 11", and only
// then can the second row merge slot 1 into slot 3. Adding, removing or reordering a row changes
// the expected text of those after it. Type 11 is the last of the 12, so two of them swap where
// lower equal types would merge.
TEST_F(BoardControllerTest, DragsMoveMergeSwapDeleteAndReturnHome) {
    Layout({0, 0, 1, -1, 11, 11});
    const DragCase cases[] = {
        {"move onto an empty slot", 0, 3, ". 0 1 0 11 11"},
        {"merge two type-0 units", 1, 3, ". . 1 1 11 11"},
        {"merge two type-1 units", 2, 3, ". . . 2 11 11"},
        {"swap different types", 3, 4, ". . . 11 2 11"},
        {"equal units of the last type swap", 3, 5, ". . . 11 2 11"},
        {"dropped on its own slot it goes home", 4, 4, ". . . 11 2 11"},
        {"released over empty space it goes home", 4, kToEmptySpace, ". . . 11 2 11"},
        {"a press on an empty slot carries nothing", 0, 4, ". . . 11 2 11"},
        {"the delete button removes the unit", 4, kToDeleteButton, ". . . 11 . 11"},
        {"back onto a battle slot", 5, 0, "11 . . 11 . ."},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 to = c.to >= 0 ? SlotPoint(c.to) : c.to == kToEmptySpace ? kEmptySpace : kDeleteButton;
        DragPath({SlotPoint(c.from), to});
        EXPECT_EQ(Describe(), c.expected);
        ExpectNoUnitLostOrDuplicated();
    }
}

// Compares pointers and not types, because both units are of type 11 and the slots would read the
// same if nothing had moved. It also shows that a swap keeps the units and does not build new
// ones.
TEST_F(BoardControllerTest, ASwapExchangesTheTwoUnitsThemselves) {
    Layout({11, -1, -1, 11, -1, -1});
    const NodeItem* first = board->GetNodeById(0)->CurNodeItem();
    const NodeItem* second = board->GetNodeById(3)->CurNodeItem();
    DragPath({SlotPoint(0), SlotPoint(3)});
    EXPECT_EQ(board->GetNodeById(3)->CurNodeItem(), first);
    EXPECT_EQ(board->GetNodeById(0)->CurNodeItem(), second);
    ExpectNoUnitLostOrDuplicated();
}

// Two merges of type 0 each give a type 1 unit, but only the first one unlocks that type. The
// expected list therefore holds "merged", "unlocked 1", "merged", which also fixes the order: the
// merge is announced before the unlock.
TEST_F(BoardControllerTest, MergesPostMergedEveryTimeAndUnlockedOnlyTheFirstTime) {
    std::vector<std::string> events;
    bool lockedDuringUnlock = false;
    ActionManagerExtension::RegisterActionEvent(board, GameplayAction::GUN_MERGED,
                                                ActionCallback([&](const std::any&) { events.push_back("merged"); }));
    ActionManagerExtension::RegisterActionEvent(
        board, GameplayAction::GUN_UNLOCKED, ActionCallback([&](const std::any& param) {
            // The pointer form of any_cast gives null for a payload of another type, so a wrong
            // payload shows up as "unlocked ?" in the list and does not throw inside the callback.
            NodeItem* const* item = std::any_cast<NodeItem*>(&param);
            events.push_back(item != nullptr ? fmt::format("unlocked {}", (*item)->Id()) : "unlocked ?");
            // Read inside the callback because the flag is set only after the listeners have run;
            // by the end of the drag it is already true.
            lockedDuringUnlock = !saveData->GetGunData(1)->isUnlocked;
        }));
    engine::LogCapture log;
    Layout({0, 0, 0, 0, -1, -1});
    DragPath({SlotPoint(0), SlotPoint(1)});
    DragPath({SlotPoint(2), SlotPoint(3)});
    EXPECT_EQ(Describe(), ". 1 . 1 . .");
    EXPECT_EQ(events, (std::vector<std::string>{"merged", "unlocked 1", "merged"}));
    EXPECT_TRUE(lockedDuringUnlock) << "listeners see the type still locked";
    EXPECT_TRUE(saveData->GetGunData(1)->isUnlocked);
    EXPECT_TRUE(log.Contains("merged"));
    ExpectNoUnitLostOrDuplicated();
}

TEST_F(BoardControllerTest, AMergeWhosePoolGivesNoUnitFreesTheSlotInsteadOfFakingAUnit) {
    Layout({0, 0, -1, -1, -1, -1});
    // Every copy made from now on is no unit.
    engine::Templates::Register(assets.gunShop->gunStats[1]->poolKey, [](engine::GameObject&) {});
    // The fixture asked for two starting copies of each type while the old template was
    // registered. Clearing the pools makes the merge ask for a new copy, which then comes without
    // a NodeItem.
    pools->ClearAll();
    DragPath({SlotPoint(0), SlotPoint(1)});
    EXPECT_EQ(Describe(), ". . . . . .");
    EXPECT_EQ(board->GetNodeById(1)->state, NodeState::Empty) << "free for the next purchase";
    EXPECT_EQ(BoardController::state, BoardState::None) << "the pointer is not left ignored";
    EXPECT_EQ(board->CarryingNode(), nullptr);
    board->PlaceItem(0);
    EXPECT_FALSE(board->IsAllNodeFull());
    // ActiveUnits skips copies without a NodeItem, so the one counted here is the type 0 unit just
    // placed, whose template was left alone.
    EXPECT_EQ(ActiveUnits(), 1);
}

// The drag passes over the button and leaves it with the pointer still held. On the way to slot 0
// the first step lands at (-1.25, -2.25), more than 0.8 to the side of the button's centre, so the
// zone reports an exit before any release.
TEST_F(BoardControllerTest, LeavingTheDeleteButtonBeforeReleaseKeepsTheUnit) {
    Layout({-1, -1, -1, 3, -1, -1});
    const NodeItem* unit = board->GetNodeById(3)->CurNodeItem();
    DragPath({SlotPoint(3), kDeleteButton, SlotPoint(0)});
    EXPECT_EQ(Describe(), "3 . . . . .");
    EXPECT_EQ(board->GetNodeById(0)->CurNodeItem(), unit);
    EXPECT_FALSE(board->SelectedToDestroy());
    // Hovering over the button moves the sprites to the "Default" layer, so the return to
    // "Gameplay" has to be checked on every one of them.
    for (const auto& sprite : unit->SpriteRenderers()) EXPECT_EQ(sprite->sortingLayerName(), "Gameplay");
    ExpectNoUnitLostOrDuplicated();
}

TEST_F(BoardControllerTest, ADeletedUnitFreesItsSlotForTheNextPurchase) {
    Layout({0, 0, 0, 0, 0, 0});
    DragPath({SlotPoint(4), kDeleteButton});
    EXPECT_EQ(Describe(), "0 0 0 0 . 0");
    // The purchase arrives as a posted event that carries the type as an int, so this also checks
    // that the board listens for it. Slot 4 is the only free one and must receive the unit.
    ActionManagerExtension::PostActionEvent(board, GameplayAction::BUY_GUN, std::any(5));
    EXPECT_EQ(Describe(), "0 0 0 0 5 0");
    ExpectNoUnitLostOrDuplicated();
}

// Follows one long drag in three stages, with the pointer held from the first press to the last
// release: carried over open space, hovering over the delete button, and dropped on slot 1. Body,
// gun and number label rise from orders 0, 1 and 2 to 10, 11 and 15, which keeps their order among
// themselves.
TEST_F(BoardControllerTest, CarriedUnitsDrawAboveTheBoardAndGoBackToTheirOrderWhenDropped) {
    Layout({2, -1, -1, -1, -1, -1});
    NodeItem* unit = board->GetNodeById(0)->CurNodeItem();
    const int frame = NextFrame();
    // The point (0, -1.5) touches nothing: the slots reach down to -0.9 and the delete button
    // begins at -2.2. The layer change checked later therefore comes from the button alone.
    script->Press(frame, SlotPoint(0), kWorld).Move(frame + 1, {0.0f, -1.5f}, kWorld);
    RunFrames(3);
    ASSERT_EQ(board->CarryingNode(), unit);
    EXPECT_EQ(BoardController::state, BoardState::Dragging);
    EXPECT_EQ(unit->SpriteRenderers()[0]->sortingOrder(), 10);
    EXPECT_EQ(unit->SpriteRenderers()[1]->sortingOrder(), 11);
    EXPECT_EQ(unit->numberGUI->canvas->sortingOrder(), 15);
    EXPECT_EQ(board->GetNodeById(0)->state, NodeState::Full) << "the home slot is kept while carrying";
    script->Move(NextFrame(), kDeleteButton, kWorld);
    RunFrames(2);
    EXPECT_EQ(unit->SpriteRenderers()[0]->sortingLayerName(), "Default");
    EXPECT_EQ(unit->numberGUI->canvas->sortingLayerName(), "Default");
    // The release comes one frame after the move, so the board sees the pointer on slot 1 before
    // it is let go.
    script->Move(NextFrame(), SlotPoint(1), kWorld).Release(NextFrame() + 1, SlotPoint(1), kWorld);
    Play();
    EXPECT_EQ(Describe(), ". 2 . . . .");
    EXPECT_EQ(unit->SpriteRenderers()[0]->sortingOrder(), 0);
    EXPECT_EQ(unit->SpriteRenderers()[1]->sortingOrder(), 1);
    EXPECT_EQ(unit->numberGUI->canvas->sortingOrder(), 2);
    EXPECT_EQ(unit->SpriteRenderers()[0]->sortingLayerName(), "Gameplay");
}

TEST_F(BoardControllerTest, OnlyUnitsOnBattleSlotsStartShootingWhilePlaying) {
    GameController::state = GameState::Playing;
    Layout({0, -1, -1, -1, -1, -1});
    // The gun belongs to the unit and not to the slot, so this pointer stays good while the unit
    // is dragged from slot to slot.
    GunController* gun = board->GetNodeById(0)->CurNodeItem()->ChickenCtr()->GetGunController();
    DragPath({SlotPoint(0), SlotPoint(3)});
    EXPECT_FALSE(gun->CanShoot()) << "a unit on the bench never starts its gun";
    RunFrames(10);
    EXPECT_FALSE(gun->CanShoot());
    DragPath({SlotPoint(3), SlotPoint(1)});
    EXPECT_TRUE(gun->CanShoot()) << "on a battle slot the unit fires";
    const int frame = NextFrame();
    // The tap drifts by 0.3, well inside the slot's half width of 0.9, so it ends on the slot
    // where it began.
    script->Press(frame, SlotPoint(1), kWorld).Release(frame + 2, SlotPoint(1) + Vector2{0.3f, 0.0f}, kWorld);
    Play();
    EXPECT_EQ(Describe(), ". 0 . . . .") << "a tap returns the unit home";
    EXPECT_TRUE(gun->CanShoot()) << "and it resumes shooting";
}

// Slot 0 is a battle slot and slot 3 a bench slot. Dragging the type 1 unit onto slot 0 pushes the
// shooting unit to the bench, so it is moved without having been carried itself.
TEST_F(BoardControllerTest, AUnitSwappedOntoTheBenchFinishesItsBurstAndThenStops) {
    GameController::state = GameState::Playing;
    Layout({0, -1, -1, 1, -1, -1});
    GunController* gun = board->GetNodeById(0)->CurNodeItem()->ChickenCtr()->GetGunController();
    bool fired = false;
    for (int frame = 0; frame < 45; ++frame) {
        RunFrames(1);
        // Sampled after every frame because a burst can start and end within the window, and a
        // single look at its end could miss it.
        fired = fired || gun->IsShooting();
    }
    ASSERT_TRUE(fired) << "it fires on its battle slot";
    DragPath({SlotPoint(3), SlotPoint(0)});
    ASSERT_EQ(Describe(), "1 . . 0 . .");
    // A burst that was running at the swap may finish; the half second gives it time before
    // silence is demanded.
    RunSeconds(0.5);
    EXPECT_FALSE(gun->IsShooting()) << "whatever burst was running has ended";
    bool firedAgain = false;
    // Twice the 45 frames in which the first burst had to appear, so a unit that still fired would
    // have ample time to show it.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        firedAgain = firedAgain || gun->IsShooting();
    }
    EXPECT_FALSE(firedAgain) << "no new burst starts on the bench";
}

// Fills a single gap at each of the six positions in turn, then tries a full board, then types
// outside the catalog. With 12 types the valid ones run from 0 to 11, so 12 and -1 are the nearest
// values on either side.
TEST_F(BoardControllerTest, PlacingFillsTheOnlyEmptySlotAndRefusesAFullBoard) {
    for (int free = 0; free < kSlots; ++free) {
        std::vector<int> types(kSlots, 1);
        types[static_cast<std::size_t>(free)] = -1;
        Layout(types);
        board->PlaceItem(4);
        EXPECT_EQ(board->GetNodeById(free)->CurNodeItem()->Id(), 4) << "slot " << free;
    }
    engine::LogCapture log;
    // The last round left all six slots filled. The board is emptied and filled with six units
    // again below, so the count must come back to this value; a unit left over from a refused call
    // would raise it.
    const int before = ActiveUnits();
    board->PlaceItem(4);
    EXPECT_TRUE(log.Contains("No empty slot available!"));
    Layout({-1, -1, -1, -1, -1, -1});
    board->PlaceItem(12);
    board->PlaceItem(-1);
    EXPECT_EQ(Describe(), ". . . . . .") << "no unit of a type the catalog lacks";
    Layout(std::vector<int>(kSlots, 1));
    EXPECT_TRUE(board->IsAllNodeFull());
    EXPECT_EQ(ActiveUnits(), before);
    ExpectNoUnitLostOrDuplicated();
}

// The purchase goes through the catalog and not straight to the board, so the refusal has to come
// before any coins are taken.
TEST_F(BoardControllerTest, TheCatalogAsksTheBoardWhetherItIsFull) {
    Layout({0, 0, 0, 0, 0, 0});
    const int coins = static_cast<int>(saveData->coin);
    catalog->BuyGun(0, assets.gunShop->gunStats[0].get(), {}, {});
    EXPECT_EQ(static_cast<int>(saveData->coin), coins) << "nothing is sold while the board is full";
}

// Each script receives the first free frame and places its steps relative to it, as the frame
// numbers it passes on are absolute.
struct BadInputCase {
    const char* what;
    std::function<void(ScriptedInputSource&, int frame, Vector2 home, Vector2 target, Vector2 button)> script;
};

// Home holds type 0 and the target on slot 2 holds type 1, so a drop that went through would swap
// them into "1 . 0 . . .". Reading "0 . 1 . . ." afterwards shows that the unit went home or was
// never picked up. Every case ends with an ordinary drag, since a board stuck in its dragging
// state would otherwise go unnoticed.
TEST_F(BoardControllerTest, BadPointerInputNeverLosesOrDuplicatesAUnit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const BadInputCase cases[] = {
        {"focus lost mid-drag", [](ScriptedInputSource& s, int f, Vector2 home, Vector2 target,
                                   Vector2) { s.Press(f, home, kWorld).Move(f + 2, target, kWorld).LoseFocus(f + 4); }},
        {"focus lost over the delete button",
         [](ScriptedInputSource& s, int f, Vector2 home, Vector2, Vector2 button) {
             s.Press(f, home, kWorld).Move(f + 2, button, kWorld).LoseFocus(f + 4);
         }},
        {"the pointer is no number mid-drag and at release",
         [nan](ScriptedInputSource& s, int f, Vector2 home, Vector2 target, Vector2) {
             // The pointer reaches the target first and turns into NaN one frame later, so the
             // last good position lies over an occupied slot when the release comes.
             s.Press(f, home, kWorld).Move(f + 2, target, kWorld).Move(f + 3, {nan, nan}, kWorld);
             s.Release(f + 4, {nan, nan}, kWorld);
         }},
        {"press and release in one frame", [](ScriptedInputSource& s, int f, Vector2 home, Vector2 target,
                                              Vector2) { s.Press(f, home, kWorld).Release(f, target, kWorld); }},
        {"released outside the window",
         [](ScriptedInputSource& s, int f, Vector2 home, Vector2, Vector2) {
             s.Press(f, home, kWorld).Move(f + 2, {0.0f, 80.0f}, kWorld).Release(f + 3, {0.0f, 80.0f}, kWorld);
         }},
        {"a drag that starts outside the board",
         [](ScriptedInputSource& s, int f, Vector2, Vector2 target, Vector2) {
             s.Press(f, {-40.0f, 0.0f}, kWorld).Move(f + 2, target, kWorld).Release(f + 3, target, kWorld);
         }},
    };
    for (const BadInputCase& c : cases) {
        SCOPED_TRACE(c.what);
        Layout({0, -1, 1, -1, -1, -1});
        // The script's frame counter runs on from case to case, so the first free frame is asked
        // for again each time.
        c.script(*script, NextFrame(), SlotPoint(0), SlotPoint(2), kDeleteButton);
        Play();
        EXPECT_EQ(Describe(), "0 . 1 . . .");
        ExpectNoUnitLostOrDuplicated();
        // The board still works afterwards.
        DragPath({SlotPoint(0), SlotPoint(1)});
        EXPECT_EQ(Describe(), ". 0 1 . . .");
    }
}

// Each round uses up all it places: two type 0 units merge into a type 1 on slot 1, and the type 3
// unit is deleted. A reused unit must show its own label, "02" for type 1, along with the resting
// draw order, layer, scale and home slot, whatever happened to it in earlier rounds.
TEST_F(BoardControllerTest, PooledUnitsComeBackAsFreshOnesAndThePoolsStopGrowing) {
    int copiesAfterFirstRound = 0;
    for (int round = 0; round < 25; ++round) {
        Layout({0, 0, -1, -1, -1, 3});
        DragPath({SlotPoint(0), SlotPoint(1)});
        DragPath({SlotPoint(5), kDeleteButton});
        ASSERT_EQ(Describe(), ". 1 . . . .") << "round " << round;
        const NodeItem* merged = board->GetNodeById(1)->CurNodeItem();
        EXPECT_EQ(merged->numberGUI->NumberText()->text(), "02");
        EXPECT_EQ(merged->SpriteRenderers()[0]->sortingOrder(), 0);
        EXPECT_EQ(merged->SpriteRenderers()[0]->sortingLayerName(), "Gameplay");
        EXPECT_EQ(merged->ChickenCtr()->CurNode(), board->GetNodeById(1));
        EXPECT_EQ(merged->transform()->localScale().x, Node::kItemScale);
        ExpectNoUnitLostOrDuplicated();
        // The first round may still enlarge the pools, so the count after it is the baseline. A
        // copy that was not handed back would force a new one in some later round and raise the
        // total.
        if (round == 0) copiesAfterFirstRound = PooledCopies();
    }
    EXPECT_EQ(PooledCopies(), copiesAfterFirstRound);
}

}  // namespace
}  // namespace Corvane::Brasswing

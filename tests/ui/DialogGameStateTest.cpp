/*
 * Checks what dialogs do to the game around them: the game state and time scale as they open and
 * close, the delayed self-closing of two of them, the contents they show and the way to the coin
 * shop. Game state and time scale are global, so a test sets the state its result depends on
 * before it opens a dialog or repeats a close. RunSeconds passes time that is still subject to the
 * time scale, which is how a frozen game holds a dialog's timer back.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/ui/LevelDialogTestScene.h"
#include "ui/GunUnlockedDialog.h"
#include "ui/RewardDialog.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class DialogGameStateTest : public test_kit::LevelDialogTestScene {};

// The state found before is Starting, so a close that reverts tells itself apart from one
// that sets Playing.
TEST_F(DialogGameStateTest, EachDialogChangesTheGameStateAsItOpensAndCloses) {
    // The first column picks the dialog, the next two give the state while it is open and after it
    // closes, and the last the time scale while it is open. After closing, the scale must be 1 in
    // every row, so it has no column.
    struct Case {
        DialogType type;
        GameState onShow;
        GameState onClose;
        float timeScaleOnShow;
    };
    // GunUnlocked goes from Starting to Pausing and back to Starting, so it restores what it
    // found; Reward ends in Playing, so it sets that itself. Pause freezes the game through a time
    // scale of 0 while the state reads Playing. The last four rows leave both values as they were.
    const Case cases[] = {
        {DialogType::Reward, GameState::Pausing, GameState::Playing, 1.0f},
        {DialogType::GunUnlocked, GameState::Pausing, GameState::Starting, 1.0f},
        {DialogType::LevelCompleted, GameState::Completed, GameState::Completed, 1.0f},
        {DialogType::OutOfCoin, GameState::Pausing, GameState::Playing, 1.0f},
        {DialogType::Pause, GameState::Playing, GameState::Starting, 0.0f},
        {DialogType::LevelSelection, GameState::Starting, GameState::Starting, 1.0f},
        {DialogType::ClaimLevelBonus, GameState::Starting, GameState::Starting, 1.0f},
        {DialogType::LevelFailed, GameState::Starting, GameState::Starting, 1.0f},
        {DialogType::Setting, GameState::Starting, GameState::Starting, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumNames<DialogType>::names[static_cast<int>(c.type)]);
        // The row before may have ended in Playing or Completed, and a dialog that restores the
        // earlier state would then bring that back instead of Starting.
        GameController::ChangeState(GameState::Starting);
        Dialog* dialog = Open(c.type, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GameController::state, c.onShow);
        EXPECT_EQ(engine::Time::timeScale(), c.timeScaleOnShow);
        dialog->Close();
        EXPECT_EQ(GameController::state, c.onClose);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        RunFrames(1);
    }
}

TEST_F(DialogGameStateTest, AStrayCloseOfAClosedDialogChangesNoState) {
    for (const DialogType type : {DialogType::GunUnlocked, DialogType::OutOfCoin, DialogType::Pause}) {
        SCOPED_TRACE(static_cast<int>(type));
        GameController::ChangeState(GameState::Playing);
        Dialog* dialog = Open(type, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
        dialog->Close();
        // With Playing found at opening, the first close of each of these dialogs leads to
        // Playing. Gameover therefore exposes a second close that still acts. No frame has run
        // since the first close, so the pointer is still valid.
        GameController::ChangeState(GameState::Gameover);
        dialog->Close();
        EXPECT_EQ(GameController::state, GameState::Gameover);
        RunFrames(1);
    }
}

TEST_F(DialogGameStateTest, TheRewardDialogClosesItselfAfterTwoSecondsOfGameTime) {
    auto* reward = OpenAs<RewardDialog>(DialogType::Reward);
    const engine::Ref<Dialog> handle = reward;
    // The delay is tested from both sides: 0.1 seconds short of it the dialog is still open, and
    // 0.2 seconds later, 0.1 past it, it is closed and destroyed.
    RunSeconds(RewardDialog::kAutoCloseDelay - 0.1);
    EXPECT_TRUE(reward->IsShowing());
    RunSeconds(0.2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(rewardsClosed, 1);
    EXPECT_EQ(GameController::state, GameState::Playing);
}

TEST_F(DialogGameStateTest, ClosedByHandFirstTheRewardDialogClosesOnce) {
    auto* reward = OpenAs<RewardDialog>(DialogType::Reward);
    RunSeconds(1.0);
    RunFrames(1);
    Tap(CentreOf(reward->gameObject(), "Close"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewardsClosed, 1);
    // Closing a reward dialog sets Playing, so a scheduled close that still fired would overwrite
    // this state.
    GameController::ChangeState(GameState::Gameover);
    // One second has already passed since opening, so adding the full delay runs well beyond the
    // moment the scheduled close was due.
    RunSeconds(RewardDialog::kAutoCloseDelay);
    EXPECT_EQ(closed, 1) << "the scheduled close went with the dialog";
    EXPECT_EQ(rewardsClosed, 1);
    EXPECT_EQ(GameController::state, GameState::Gameover);
}

TEST_F(DialogGameStateTest, AFrozenGameKeepsTheRewardDialogOpen) {
    auto* reward = OpenAs<RewardDialog>(DialogType::Reward);
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(5.0);
    EXPECT_TRUE(reward->IsShowing());
    // The scale is global and would otherwise stay frozen for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DialogGameStateTest, TheRewardListShowsEachItemAndAnnouncesOnlyAFilledList) {
    auto* empty = OpenAs<RewardDialog>(DialogType::Reward);
    EXPECT_EQ(Dialog::FindElement(*empty->transform(), "Lines")->childCount(), 0);
    EXPECT_EQ(rewardsShown, 0) << "an empty list posts no reward";
    // The second dialog is shown with NOT_SHOW_WHEN_OTHER_ACTIVE and would be refused while this
    // one is open.
    empty->Close();
    RunFrames(1);

    // The items have to be added between creating the dialog and showing it, so the helpers that
    // do both in one step cannot be used here.
    auto* reward = dynamic_cast<RewardDialog*>(manager->GetDialog(DialogType::Reward));
    reward->AddCoinRewardItem(25);
    reward->AddRewardItem({"skill_freeze", 3});
    manager->Show(reward, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    engine::Transform* lines = Dialog::FindElement(*reward->transform(), "Lines");
    ASSERT_EQ(lines->childCount(), 2);
    EXPECT_EQ(TextOf(lines->GetChild(0)->gameObject(), "Amount"), "+25");
    EXPECT_EQ(TextOf(lines->GetChild(1)->gameObject(), "Amount"), "+3");
    // Reads the sprite name of a row's icon. Rows follow the order in which the items were added,
    // so the coins are row 0.
    auto icon = [&](int row) {
        return Dialog::FindElement(*lines->GetChild(row), "Icon")
            ->gameObject()
            ->GetComponent<engine::Image>()
            ->sprite();
    };
    EXPECT_EQ(icon(0), "coin");
    EXPECT_EQ(icon(1), "skill_freeze");
    EXPECT_EQ(rewardsShown, 1);
}

TEST_F(DialogGameStateTest, TheGunUnlockedDialogShowsTheGunAndClosesItselfAfterOneAndAHalfSeconds) {
    // The dialog restores the state it found, so this is what the last line of the test expects
    // back.
    GameController::ChangeState(GameState::Playing);
    auto* dialog = dynamic_cast<GunUnlockedDialog*>(manager->GetDialog(DialogType::GunUnlocked));
    ASSERT_NE(dialog, nullptr);
    // The gun is set before the dialog is shown. Its number is padded to two digits, so 4 reads
    // "04".
    dialog->UpdateUI("gun_03", 4);
    manager->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    EXPECT_EQ(TextOf(dialog->gameObject(), "Number"), "04");
    EXPECT_EQ(
        Dialog::FindElement(*dialog->transform(), "GunIcon")->gameObject()->GetComponent<engine::Image>()->sprite(),
        "gun_03");
    RunSeconds(GunUnlockedDialog::kAutoCloseDelay - 0.1);
    EXPECT_TRUE(dialog->IsShowing());
    RunSeconds(0.2);
    EXPECT_FALSE(manager->IsShowing());
    EXPECT_EQ(GameController::state, GameState::Playing);
}

TEST_F(DialogGameStateTest, TheShopButtonPutsTheCoinShopInPlaceOfTheDialogWhenThereIsOne) {
    Dialog* dialog = Open(DialogType::OutOfCoin, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    const engine::Ref<Dialog> handle = dialog;
    RunFrames(1);
    Tap(CentreOf(dialog->gameObject(), "GotoShop"));
    // Whether a coin shop exists depends on the project's dialog list, so both outcomes are
    // covered. Without a shop template the button must not close the dialog, or the player would
    // be left with neither.
    if (manager->types()->Template(DialogType::IAPShop) != nullptr) {
        EXPECT_FALSE(handle) << "closed";
        EXPECT_TRUE(manager->IsShowing(DialogType::IAPShop));
    } else {
        EXPECT_EQ(manager->current(), dialog) << "no coin shop to go to: the dialog stays";
        EXPECT_EQ(GameController::state, GameState::Pausing);
    }
}

}  // namespace
}  // namespace Corvane::Brasswing

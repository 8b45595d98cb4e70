/*
 * Drives the chest dialog through its buttons and checks the effect on the save data, the dialog
 * stack and the game state. The fixture queues two chests and gives 1000 coins; opening takes the
 * last chest, pays out its coins and brings up a reward dialog, over the chest dialog while chests
 * remain and in its place after the last one. The fake ad controller is installed only by the test
 * that needs it, and its reward is raised by hand.
 */
#include "data/UserDataHandler.h"
#include "level/GameController.h"
#include "progression/ProgressionSeams.h"
#include "tests/ui/MenuDialogTestScene.h"
#include "ui/IAdsController.h"
#include "ui/OpenChestDialog.h"
#include "ui/RewardDialog.h"
#include "ui/UiSeams.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

// Counts the rewarded videos asked for; the test raises the reward itself.
class FakeAds : public IAdsController {
public:
    void ShowInterstitial() override {}
    void ShowRewardedVideo() override { ++videos; }
    engine::Event<>& OnUserReward() override { return reward; }

    int videos = 0;
    // ShowRewardedVideo does not raise it, so a test can look at the state between the request and
    // the reward.
    engine::Event<> reward;
};

class OpenChestDialogTest : public test_kit::MenuDialogTestScene {
protected:
    void SetUp() override {
        MenuDialogTestScene::SetUp();
        saveData = objects.saveData;
        // Two coin chests; the newest, last in the queue, opens first.
        saveData->chests = {ChestUserData{100, 50, {}}, ChestUserData{250, 80, {}}};
        // Enough for both chests in turn: 1000 - 250 + 80 = 830, then 830 - 100 + 50 = 780.
        saveData->coin = 1000;
    }
    void TearDown() override {
        // Done after every test, installed or not: ads is a member of the fixture, and the slot
        // must not keep pointing at it once the fixture is destroyed.
        UiSeams::AdsSlot().Remove(&ads);
        MenuDialogTestScene::TearDown();
    }
    // Call it while no other dialog is up; NOT_SHOW_WHEN_OTHER_ACTIVE has the chest dialog refused
    // otherwise.
    OpenChestDialog* OpenDialog() {
        auto* dialog =
            dynamic_cast<OpenChestDialog*>(Open(DialogType::OpenChest, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE));
        EXPECT_NE(dialog, nullptr);
        RunFrames(1);
        return dialog;
    }

    UserDataHandler* saveData = nullptr;
    FakeAds ads;
};

TEST_F(OpenChestDialogTest, WithChestsLeftTheDialogComesBackWithTheNextPriceAndTheLastRewardReplacesIt) {
    OpenChestDialog* dialog = OpenDialog();
    // The Ref turns false once the dialog is destroyed, so the end of the test can ask about it
    // without touching the raw pointer.
    const engine::Ref<Dialog> held = dialog;
    EXPECT_EQ(TextOf(dialog->gameObject(), "OpenPrice"), "250");
    EXPECT_EQ(TextOf(dialog->gameObject(), "Remaining"), "x2");
    EXPECT_EQ(TextOf(dialog->gameObject(), "CoinText"), "1000");

    Press(dialog->gameObject(), "OpenCoinButton");
    EXPECT_EQ(saveData->coin, 1000 - 250 + 80);
    EXPECT_EQ(saveData->chests.size(), 1u);
    // One chest is left, so the chest dialog stays hidden on the stack beneath the reward, ready
    // to return with the price of the other chest.
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(Visible(dialog)) << "the reward stacks over the chest dialog";
    Press(reward->gameObject(), "Close");
    ASSERT_EQ(manager->current(), dialog);
    EXPECT_EQ(TextOf(dialog->gameObject(), "OpenPrice"), "100");
    EXPECT_EQ(TextOf(dialog->gameObject(), "Remaining"), "x1");
    EXPECT_EQ(TextOf(dialog->gameObject(), "CoinText"), "830");

    // This press empties the queue, so the chest dialog is not kept and the stack ends up holding
    // the reward alone.
    Press(dialog->gameObject(), "OpenCoinButton");
    EXPECT_EQ(saveData->coin, 830 - 100 + 50);
    EXPECT_TRUE(saveData->chests.empty());
    EXPECT_NE(dynamic_cast<RewardDialog*>(manager->current()), nullptr);
    EXPECT_FALSE(held) << "the last reward replaced the chest dialog";
    EXPECT_EQ(manager->Stack().size(), 1u);
}

TEST_F(OpenChestDialogTest, WithoutEnoughCoinsNothingHappens) {
    // One coin short of the 250 that the chest at the end of the queue costs.
    saveData->coin = 249;
    OpenChestDialog* dialog = OpenDialog();
    Press(dialog->gameObject(), "OpenCoinButton");
    EXPECT_EQ(saveData->coin, 249);
    EXPECT_EQ(saveData->chests.size(), 2u);
    EXPECT_EQ(manager->current(), dialog);
    EXPECT_EQ(manager->Stack().size(), 1u);
}

TEST_F(OpenChestDialogTest, APaidChestThatCannotBeOpenedGivesThePriceBack) {
    // With the slot emptied there is nothing to show a chest's contents with, so the chest must
    // stay queued and the coins must end at 1000.
    ProgressionSeams::RewardDialogSlot().Remove(ProgressionSeams::RewardDialog());
    OpenChestDialog* dialog = OpenDialog();
    Press(dialog->gameObject(), "OpenCoinButton");
    EXPECT_EQ(saveData->coin, 1000);
    EXPECT_EQ(saveData->chests.size(), 2u);
}

TEST_F(OpenChestDialogTest, TheDialogHoldsTheGameEveryFrameItShowsAndLetsItPlayWhenItGoes) {
    GameController::ChangeState(GameState::Playing);
    OpenChestDialog* dialog = OpenDialog();
    EXPECT_EQ(GameController::state, GameState::Pausing);
    // Playing is forced from outside while the dialog shows. A pause set only at opening would not
    // bring Pausing back a frame later.
    GameController::ChangeState(GameState::Playing);
    RunFrames(1);
    EXPECT_EQ(GameController::state, GameState::Pausing) << "held again the next frame";
    dialog->Close();
    RunFrames(1);
    EXPECT_EQ(GameController::state, GameState::Playing);
}

TEST_F(OpenChestDialogTest, ARefusedChestDialogLeavesTheGameStateAlone) {
    Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    // Set after the message dialog is up, so a refused chest dialog that let the game play on its
    // way out would show as Playing.
    GameController::ChangeState(GameState::Pausing);
    EXPECT_EQ(Open(DialogType::OpenChest, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE)->IsShowing(), false);
    RunFrames(2);
    EXPECT_EQ(GameController::state, GameState::Pausing);
}

TEST_F(OpenChestDialogTest, TheVideoButtonAsksForAVideoAndItsRewardOpensTheChest) {
    UiSeams::AdsSlot().Install(&ads);
    OpenChestDialog* dialog = OpenDialog();
    Press(dialog->gameObject(), "OpenVideoButton");
    EXPECT_EQ(ads.videos, 1);
    EXPECT_EQ(saveData->chests.size(), 2u) << "nothing opens before the reward";
    ads.reward.Invoke();
    EXPECT_EQ(saveData->chests.size(), 1u);
    EXPECT_EQ(saveData->coin, 1000 + 80) << "a video chest costs no coins";
    // One chest remains, so the reward lies over the chest dialog and is taken down first. The
    // chest dialog is then closed and given a frame before the reward event is raised again.
    manager->CloseCurrent();
    dialog->Close();
    RunFrames(1);
    ads.reward.Invoke();
    EXPECT_EQ(saveData->chests.size(), 1u) << "a closed dialog no longer listens";
}

// The fixture leaves the ad slot empty, so the press must leave the queue and the current dialog
// as they were.
TEST_F(OpenChestDialogTest, WithoutAnAdControllerTheVideoButtonDoesNothing) {
    OpenChestDialog* dialog = OpenDialog();
    Press(dialog->gameObject(), "OpenVideoButton");
    EXPECT_EQ(saveData->chests.size(), 2u);
    EXPECT_EQ(manager->current(), dialog);
}

}  // namespace
}  // namespace Corvane::Brasswing

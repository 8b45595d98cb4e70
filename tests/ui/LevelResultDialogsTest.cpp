/*
 * Checks the dialogs that follow a level's end: what is paid, which dialog comes next and which
 * scene is asked for. No level is played here. ClearLevel puts the save in the state a win leaves,
 * and StartController supplies the bonus where one is needed. Coins are compared before and after
 * a claim, while the fader and the ad counters show what the dialogs asked of the outside. Several
 * tests repeat a press or a reward to hold the dialogs to a single payment or scene change.
 */
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Button.h"
#include "framework/Helper.h"
#include "tests/ui/LevelDialogTestScene.h"
#include "ui/ClaimLevelBonusDialog.h"
#include "ui/LevelCompleteDialog.h"
#include "ui/LevelFailedDialog.h"
#include "ui/RewardDialog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Brasswing {
namespace {

class LevelResultDialogsTest : public test_kit::LevelDialogTestScene {
protected:
    // The save as a won level leaves it: the next level selected and unlocked.
    void ClearLevel(int clearedId) {
        // Ids count from zero, so the id selected here equals the number the player knows the
        // cleared level by: ClearLevel(0) selects id 1 and the headlines read "LEVEL 1 CLEARED".
        UserDataHandler* save = UserDataHandler::Ins();
        save->SelectLevel(clearedId + 1);
        save->UnlockLevel(clearedId + 1);
    }
    int Coins() const { return UserDataHandler::Ins()->coin; }
    int LevelCount() const { return static_cast<int>(assets->catalog.levelManager->waveControllers.size()); }
};

TEST_F(LevelResultDialogsTest, BothHeadlinesNameTheLevelJustClearedCountingFromOne) {
    ClearLevel(0);
    auto* bonus = OpenAs<ClaimLevelBonusDialog>(DialogType::ClaimLevelBonus);
    EXPECT_EQ(bonus->title()->text(), "LEVEL 1 CLEARED");
    manager->CloseCurrent();
    auto* complete = OpenAs<LevelCompleteDialog>(DialogType::LevelCompleted);
    EXPECT_EQ(complete->title()->text(), "LEVEL 1 CLEARED");
}

TEST_F(LevelResultDialogsTest, ClaimPaysTheBonusOnceThenTheRewardLeadsToLevelComplete) {
    ClearLevel(0);
    GameController* controller = StartController();
    const int bonus = controller->LevelCoinBonus();
    ASSERT_GT(bonus, 0);
    // Started by hand in place of a level being won, so that the claim has a repeating check to
    // end.
    controller->InvokeRepeating(GameController::kLevelCompleted, 0.5f, 0.5f);
    auto* dialog = OpenAs<ClaimLevelBonusDialog>(DialogType::ClaimLevelBonus);
    RunFrames(1);
    EXPECT_EQ(TextOf(dialog->gameObject(), "BonusAmount"), Helper::BigCurrencyFormat(bonus));
    const int before = Coins();

    // Two presses in one frame: the second lands on a dialog that has already closed.
    engine::Button* claim =
        Dialog::FindElement(*dialog->transform(), "Claim")->gameObject()->GetComponent<engine::Button>();
    // Invoking onClick directly keeps both presses in one frame, since no frame is run between
    // them.
    claim->onClick.Invoke();
    claim->onClick.Invoke();
    EXPECT_EQ(Coins(), before + bonus) << "paid once";
    EXPECT_FALSE(controller->IsInvoking()) << "the repeating completion check ends with the claim";
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->rewardItems().size(), 1u);
    EXPECT_EQ(reward->rewardItems()[0], (RewardDialogItem{RewardDialog::kCoinIcon, bonus}));
    EXPECT_EQ(GameController::state, GameState::Pausing);
    EXPECT_EQ(rewardsShown, 1);

    // The extra tenth of a second carries the run past the closing delay, so the checks do not
    // fall right on its edge.
    RunSeconds(RewardDialog::kAutoCloseDelay + 0.1);
    auto* complete = dynamic_cast<LevelCompleteDialog*>(manager->current());
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->IsShowing());
    EXPECT_EQ(manager->Stack(), std::vector<Dialog*>{complete}) << "the closed reward dialog never comes back";
    EXPECT_EQ(GameController::state, GameState::Completed) << "the level-complete dialog keeps the state it set";
    EXPECT_EQ(rewardsClosed, 1);
    EXPECT_EQ(ads.interstitials, 1);
}

TEST_F(LevelResultDialogsTest, DoubleClaimPaysTwiceTheBonusOnlyWhenTheVideoWasWatched) {
    ClearLevel(0);
    const int bonus = StartController()->LevelCoinBonus();
    auto* dialog = OpenAs<ClaimLevelBonusDialog>(DialogType::ClaimLevelBonus);
    RunFrames(1);
    const int before = Coins();
    Tap(CentreOf(dialog->gameObject(), "ClaimDouble"));
    EXPECT_EQ(ads.rewardedVideos, 1);
    EXPECT_EQ(Coins(), before) << "nothing until the video is watched";
    EXPECT_EQ(manager->current(), dialog);

    // The second call stands for a reward reported twice. With a bonus of 50 the coins must rise
    // by 100, not by 200.
    ads.userReward.Invoke();
    ads.userReward.Invoke();
    EXPECT_EQ(Coins(), before + 2 * bonus);
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardItems().at(0).amount, 2 * bonus);
    // The closed dialog gets a frame to go away before its listener is looked for.
    RunFrames(1);
    EXPECT_TRUE(ads.userReward.Empty()) << "a closed bonus dialog no longer listens for ad rewards";
}

TEST_F(LevelResultDialogsTest, WithNoRewardDialogTheBonusIsStillPaidOnceAndTheDialogStays) {
    // The entry is removed from a copy, so the set the manager began with keeps its reward dialog.
    auto types = std::make_shared<DialogTypesSO>(*manager->types());
    types->dialogs[static_cast<int>(DialogType::Reward)].reset();
    manager->SetTypes(types);
    const int bonus = StartController()->LevelCoinBonus();
    auto* dialog = OpenAs<ClaimLevelBonusDialog>(DialogType::ClaimLevelBonus);
    const int before = Coins();
    dialog->ClaimBtnEvent();
    EXPECT_EQ(Coins(), before + bonus);
    // The save is parsed from the preferences, which shows that the payment was written out and
    // not just added in memory.
    EXPECT_EQ(nlohmann::json::parse(Pref::GameData()).at("coin").get<int>(), before + bonus) << "stored";
    EXPECT_EQ(manager->current(), dialog);
    // The dialog is still open here, so being closed cannot be what stops a second payment. Both
    // ways of being paid are tried again, the plain claim and the ad reward.
    dialog->ClaimBtnEvent();
    ads.userReward.Invoke();
    EXPECT_EQ(Coins(), before + bonus) << "a claim that found no reward dialog is not paid again";
}

TEST_F(LevelResultDialogsTest, WithoutAnAdLayerTheDoubleClaimDoesNothing) {
    // TearDown calls Remove with the same pointer once more, when the slot no longer holds it.
    UiSeams::AdsSlot().Remove(&ads);
    StartController();
    auto* dialog = OpenAs<ClaimLevelBonusDialog>(DialogType::ClaimLevelBonus);
    RunFrames(1);
    const int before = Coins();
    Tap(CentreOf(dialog->gameObject(), "ClaimDouble"));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(manager->current(), dialog);
}

TEST_F(LevelResultDialogsTest, CompleteButtonsGoOnToTheRightScene) {
    // Each row names a button, whether the last level was the one cleared, and whether the menu is
    // expected. "Next" turns to the menu when no level follows, while "Replay" stays with the
    // active scene in both cases.
    struct Case {
        const char* button;
        bool lastLevelCleared;
        bool toMenu;
    };
    const Case cases[] = {
        {"Next", false, false},   {"Next", true, true},    {"Home", false, true},
        {"Replay", false, false}, {"Replay", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.lastLevelCleared ? " after the last level" : ""));
        // The last id is one less than the count: with 20 levels it is 19, and ClearLevel then
        // asks for id 20, one past the end.
        ClearLevel(c.lastLevelCleared ? LevelCount() - 1 : 0);
        // The fader keeps adding to one list, so it is emptied for each case to be compared with a
        // single name.
        fader->scenes.clear();
        auto* dialog = OpenAs<LevelCompleteDialog>(DialogType::LevelCompleted);
        // The Ref turns false once the dialog is destroyed. After the tap the test looks at this
        // handle and leaves the raw pointer alone.
        const engine::Ref<Dialog> handle = dialog;
        RunFrames(1);
        Tap(CentreOf(dialog->gameObject(), c.button));
        EXPECT_FALSE(handle) << "closed";
        EXPECT_EQ(fader->scenes, std::vector<std::string>{c.toMenu ? "Menu" : ActiveScene()});
        RunFrames(1);
    }
}

TEST_F(LevelResultDialogsTest, ASecondPressInTheClosingFrameLoadsNoSecondScene) {
    auto* dialog = OpenAs<LevelCompleteDialog>(DialogType::LevelCompleted);
    // Three different buttons are used with no frame in between. Each would ask for a scene on its
    // own, so a count of one shows that the first press shut out the others.
    dialog->NextLevel();
    dialog->BackHome();
    dialog->Replay();
    EXPECT_EQ(fader->scenes.size(), 1u);
}

TEST_F(LevelResultDialogsTest, FailedShowsAnAdKeepsTheLossAndReplaysInPlace) {
    GameController* controller = StartController();
    // The loss is set by hand. The state check further down shows that opening the dialog leaves
    // it alone, unlike the reward dialog, which changes the state to Pausing.
    GameController::ChangeState(GameState::Gameover);
    auto* dialog = OpenAs<LevelFailedDialog>(DialogType::LevelFailed);
    RunFrames(1);
    EXPECT_EQ(ads.interstitials, 1);
    EXPECT_EQ(GameController::state, GameState::Gameover);
    const engine::Ref<Dialog> handle = dialog;
    Tap(CentreOf(dialog->gameObject(), "Replay"));
    EXPECT_FALSE(handle) << "closed";
    EXPECT_EQ(GameController::state, GameState::Playing) << "the level starts over";
    EXPECT_TRUE(fader->scenes.empty()) << "no scene is loaded for a replay";
    (void)controller;

    // The replay closed the first dialog and asked for no scene, so the single name expected below
    // can only come from "Home".
    auto* again = OpenAs<LevelFailedDialog>(DialogType::LevelFailed);
    RunFrames(1);
    Tap(CentreOf(again->gameObject(), "Home"));
    EXPECT_EQ(fader->scenes, std::vector<std::string>{"Menu"});
}

}  // namespace
}  // namespace Corvane::Brasswing

/*
 * Checks how a reward dialog gets its lines and its place on the dialog stack, both through a
 * chest opened by ChestController and by calling the opener directly. The opener sits on the
 * dialog canvas and is offered to the chests through a seam. Lines are added to it first, then
 * Show turns them into a dialog, its argument choosing between stacking over the current dialog
 * and replacing it.
 */
#include "engine/ui/Text.h"
#include "framework/Helper.h"
#include "progression/ChestController.h"
#include "progression/ProgressionSeams.h"
#include "tests/ui/DialogTestScene.h"
#include "ui/RewardDialog.h"
#include "ui/RewardDialogOpener.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class RewardDialogTest : public test_kit::DialogTestScene {};

TEST_F(RewardDialogTest, TheDialogCanvasOffersTheRewardDialogToTheChests) {
    EXPECT_EQ(ProgressionSeams::RewardDialog(), manager->gameObject()->GetComponent<RewardDialogOpener>());
}

TEST_F(RewardDialogTest, AnOpenedChestShowsItsLinesAndLeavesTheQueue) {
    ChestController* chests = objects.chests;
    ASSERT_NE(chests->CurrentChest(), nullptr) << "a first start queues a chest";
    // A copy, not a pointer: opening takes the chest off the queue, and its coinsBonus is still
    // needed afterwards.
    const ChestUserData chest = *chests->CurrentChest();
    const int before = chests->ChestRemaining();

    chests->OpenChest(nullptr);
    EXPECT_EQ(chests->ChestRemaining(), before - 1);
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsShowing());
    // Refers into the dialog, so it must not be used once the tap on Close has destroyed it.
    const std::vector<RewardDialogItem>& lines = reward->rewardItems();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().icon, RewardDialog::kCoinIcon);
    EXPECT_EQ(lines.front().amount, chest.coinsBonus);
    engine::Transform* shown = Dialog::FindElement(*reward->transform(), "Lines");
    ASSERT_EQ(shown->childCount(), static_cast<int>(lines.size()));
    RunFrames(1);

    // Each line shows its amount; the claim button takes the dialog down.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Transform* amount = Dialog::FindElement(*shown->GetChild(static_cast<int>(i)), "Amount");
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->gameObject()->GetComponent<engine::Text>()->text(),
                  "+" + Helper::BigCurrencyFormat(lines[i].amount));
    }
    const engine::Ref<Dialog> handle = reward;
    Tap(CentreOf(reward->gameObject(), "Close"));
    EXPECT_FALSE(handle);
}

TEST_F(RewardDialogTest, WhileAnotherChestWaitsTheRewardStacksOverTheDialogShown) {
    Dialog* chestDialog = Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    auto* opener = manager->gameObject()->GetComponent<RewardDialogOpener>();
    opener->AddCoinLine(25);
    // With true the message dialog is hidden but stays on the stack, so closing the reward brings
    // it back.
    opener->Show(true);
    EXPECT_EQ(manager->Stack().size(), 2u);
    EXPECT_FALSE(chestDialog->IsShowing());
    manager->CloseCurrent();
    EXPECT_EQ(manager->current(), chestDialog);

    opener->AddCoinLine(40);
    // With false the message dialog is closed instead of hidden, and the reward takes its place.
    opener->Show(false);
    EXPECT_TRUE(chestDialog->IsClosed());
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr);
    // Lines gathered for the first dialog do not spill into the next one.
    ASSERT_EQ(reward->rewardItems().size(), 1u);
    EXPECT_EQ(reward->rewardItems().front().amount, 40);
}

}  // namespace
}  // namespace Corvane::Brasswing

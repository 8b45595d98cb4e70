/*
 * Sets up quests in known states, opens the quest list and checks the order of its rows, their
 * sprites and what a claim does. Quest ids double as positions in both the catalog and the saved
 * states, which is how the tests get from a row to its quest and its progress. Claimed and
 * claimable quests come before the others, so with the fixture's states the list opens as 1, 2, 0,
 * 3 and onwards.
 */
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "tests/ui/MenuDialogTestScene.h"
#include "ui/QuestDialog.h"
#include "ui/QuestItemUI.h"
#include "ui/RewardDialog.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

class QuestDialogTest : public test_kit::MenuDialogTestScene {
protected:
    void SetUp() override {
        MenuDialogTestScene::SetUp();
        saveData = objects.saveData;
        // Copies the shared pointers, so the quests stay at hand even when a test clears the
        // catalog's own list.
        quests = objects.catalog->questData->quests;
        // The tests use ids up to 3 and index the states by quest, so a shorter catalog or a
        // missing state would be read out of range. A failed ASSERT in SetUp keeps the test body
        // from running.
        ASSERT_GE(quests.size(), 4u);
        ASSERT_EQ(saveData->questStates.size(), quests.size());
        // A incomplete, B claimed, C claimable; the rest untouched.
        Progress(0) = {0, false};
        Progress(1) = {quests[1]->amountRequired, true};
        Progress(2) = {quests[2]->amountRequired, false};
    }
    // Refers into the save data itself, so assigning to it changes the saved state. The index is
    // not checked, and the reference is good only while questStates keeps its size.
    QuestUserData& Progress(int id) { return saveData->questStates[static_cast<std::size_t>(id)]; }
    QuestDialog* OpenList() {
        auto* list = dynamic_cast<QuestDialog*>(Open(DialogType::Quest, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE));
        EXPECT_NE(list, nullptr);
        RunFrames(1);
        return list;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Quest>>& list) {
        std::vector<int> ids;
        for (const auto& quest : list) ids.push_back(quest->Id());
        return ids;
    }

    UserDataHandler* saveData = nullptr;
    std::vector<std::shared_ptr<Quest>> quests;
};

TEST_F(QuestDialogTest, DoneAndClaimedQuestsComeFirstEachGroupInCatalogOrder) {
    Progress(3) = {quests[3]->amountRequired, false};
    QuestDialog* list = OpenList();
    // Quest 3 is claimable here too, so it moves ahead of quest 0. Claimed 1 and claimable 2 and 3
    // form the first group in id order; 0 and everything from 4 on follow in theirs.
    std::vector<int> expected{1, 2, 3, 0};
    for (int id = 4; id < static_cast<int>(quests.size()); ++id) expected.push_back(id);
    EXPECT_EQ(Ids(list->questItems()), expected);
    const std::vector<engine::GameObject*> rows = Rows(list);
    ASSERT_EQ(rows.size(), quests.size());
    EXPECT_EQ(TextOf(rows[0], "Description"), quests[1]->GetQuestDesctiption(quests[1]->type));
    EXPECT_EQ(TextOf(rows[1], "Bonus"), engine::TextFormat::Grouped(quests[2]->bonus));
    // The expected sprites are read from the row's own component, so new art needs no change here.
    // Row 0 is claimed, row 1 claimable and row 3 incomplete; a claimable row puts the coin icon
    // in the place where a claimed one has its check mark.
    const QuestItemUI* look = rows[0]->GetComponent<QuestItemUI>();
    EXPECT_EQ(SpriteOf(rows[0], "ClaimButton"), look->m_claimedBtnBgSp);
    EXPECT_EQ(SpriteOf(rows[0], "CheckMark"), look->m_checkMarkSp);
    EXPECT_EQ(SpriteOf(rows[1], "ClaimButton"), look->m_canClaimBtnBgSp);
    EXPECT_EQ(SpriteOf(rows[1], "CheckMark"), look->m_coinIconSp);
    EXPECT_EQ(SpriteOf(rows[3], "ClaimButton"), look->m_notClaimBtnBgSp);
}

TEST_F(QuestDialogTest, AQuestWithoutProgressGoesLastAndItsRowStaysEmpty) {
    const int last = static_cast<int>(quests.size()) - 1;
    Progress(last) = {quests[static_cast<std::size_t>(last)]->amountRequired, false};
    // Drops the state just filled in, leaving one state fewer than there are quests.
    // Progress(last) must not be called after this.
    saveData->questStates.pop_back();
    QuestDialog* list = OpenList();
    EXPECT_EQ(Ids(list->questItems()).back(), last);
    EXPECT_EQ(TextOf(Rows(list).back(), "Description"), "");
}

TEST_F(QuestDialogTest, NoQuestsDrawNoRows) {
    // Only the catalog is emptied, and before the dialog opens; the saved states stay as they
    // were.
    objects.catalog->questData->quests.clear();
    QuestDialog* list = OpenList();
    EXPECT_TRUE(list->questItems().empty());
    EXPECT_TRUE(Rows(list).empty());
}

TEST_F(QuestDialogTest, AClaimShowsTheRewardOverTheHiddenListWhichComesBackInTheSameOrderWithTheClaimedLook) {
    saveData->coin = 100;
    QuestDialog* list = OpenList();
    // Kept to compare with after the claim. Quest 2 goes from claimable to claimed, which belong
    // to the same group, so it must stay in row 1.
    const std::vector<int> order = Ids(list->questItems());
    engine::GameObject* claimable = Rows(list)[1];
    ASSERT_EQ(order[1], 2);

    Press(claimable, "ClaimButton");
    EXPECT_EQ(saveData->coin, 100 + quests[2]->bonus);
    EXPECT_TRUE(Progress(2).isClaimed);
    auto* reward = dynamic_cast<RewardDialog*>(manager->current());
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->rewardItems().size(), 1u);
    EXPECT_EQ(reward->rewardItems().front().amount, quests[2]->bonus);
    EXPECT_FALSE(Visible(list)) << "the list waits beneath the reward";

    Press(reward->gameObject(), "Close");
    EXPECT_EQ(manager->current(), list);
    EXPECT_TRUE(Visible(list));
    EXPECT_EQ(Ids(list->questItems()), order);
    // The row is fetched again instead of using claimable, so the check holds whether the list
    // redraws its rows or makes new ones.
    engine::GameObject* claimed = Rows(list)[1];
    const QuestItemUI* look = claimed->GetComponent<QuestItemUI>();
    EXPECT_EQ(SpriteOf(claimed, "ClaimButton"), look->m_claimedBtnBgSp);
    EXPECT_EQ(SpriteOf(claimed, "CheckMark"), look->m_checkMarkSp);
}

TEST_F(QuestDialogTest, ClaimingAnIncompleteOrClaimedQuestChangesNothing) {
    saveData->coin = 100;
    QuestDialog* list = OpenList();
    // Coins and the current dialog are checked after each press, so a wrong payout is laid to the
    // row that caused it.
    for (int row : {0, 2}) {  // B (claimed) and A (incomplete)
        SCOPED_TRACE(row);
        Press(Rows(list)[static_cast<std::size_t>(row)], "ClaimButton");
        EXPECT_EQ(saveData->coin, 100);
        EXPECT_EQ(manager->current(), list);
    }
    EXPECT_FALSE(Progress(0).isClaimed);
}

}  // namespace
}  // namespace Corvane::Brasswing

/*
 * Checks what opening a queued chest pays, shows and saves, and that a refused opening changes
 * nothing. The queue is the chests list in the save data, and its last entry is the current chest.
 * OpenChest reaches the reward dialog and the collected skills through seams, where the fixture
 * installs recording fakes. A successful opening removes the chest, adds its coins and charges,
 * advances the OpenChest quests and saves, all before the callback runs. A separate fixture starts
 * from a handwritten save to check how bad amounts are read.
 */
#include "progression/ChestController.h"

#include "data/Pref.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/JsonRecord.h"
#include "tests/progression/ProgressionTestKit.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

using test_kit::FakeCollectedSkills;
using test_kit::FakeRewardDialog;

RewardLine Coins(int amount) { return {RewardLine::Kind::Coin, "", amount}; }
RewardLine Skill(const char* icon, int amount) { return {RewardLine::Kind::Skill, icon, amount}; }

// Builds a chest for tests that need other contents than the one queued by the first start. The
// skill list is taken by value and moved into the chest.
ChestUserData Chest(int openPrice, int coins, std::vector<SkillBonusUserData> skills) {
    ChestUserData chest;
    chest.openPrice = openPrice;
    chest.coinsBonus = coins;
    chest.skillBonusList = std::move(skills);
    return chest;
}

// A first start (which queues the first chest), with a reward dialog and the collected
// skills installed.
class ChestControllerTest : public test_kit::DataSceneFixture {
protected:
    // StartData has to run before chests is read, because it fills objects. The fakes are
    // installed afterwards, so they are what the seams hold when a test opens a chest.
    void SetUp() override {
        DataSceneFixture::SetUp();
        StartData();
        chests = objects.chests;
        ProgressionSeams::RewardDialogSlot().Install(&dialog);
        CombatSeams::CollectedSkills().Install(&skills);
    }

    // The sum of every OpenChest quest's counter.
    int ChestQuestCount() {
        int total = 0;
        for (const int id : QuestIds(QuestType::OpenChest)) total += Progress(id).amount;
        return total;
    }

    ChestController* chests = nullptr;
    FakeRewardDialog dialog;
    FakeCollectedSkills skills;
};

TEST_F(ChestControllerTest, TheFirstChestGivesCoinsAndTwoSkillsForNothing) {
    ASSERT_EQ(chests->ChestRemaining(), 1);
    ASSERT_NE(chests->CurrentChest(), nullptr);
    EXPECT_EQ(chests->CurrentChest()->openPrice, 0);
    const int coins = objects.saveData->coin;
    const int chestQuests = ChestQuestCount();
    // Opening one chest adds one to each OpenChest quest, so the summed counter must grow by the
    // number of such quests: with three of them, by 3.
    const int openChestQuests = static_cast<int>(QuestIds(QuestType::OpenChest).size());

    int called = 0;
    chests->OpenChest([&] {
        ++called;
        // The stored text is parsed inside the callback, not after OpenChest returns, since only
        // that proves the save was written before the caller was told.
        engine::Json stored = engine::Json::parse(Pref::GameData());
        EXPECT_EQ(stored["coin"], coins + 500) << "the coin total is saved before the callback";
        EXPECT_TRUE(stored["chests"].empty()) << "and the chest is gone from the save";
        EXPECT_EQ(ChestQuestCount(), chestQuests + openChestQuests) << "the chest quests advance first";
    });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(objects.saveData->coin, coins + 500);
    // A map is ordered by its key, so this checks the amounts but not the order of granting. The
    // order is covered by the reward lines below: coins first, then the skills.
    EXPECT_EQ(skills.charges, (std::map<SkillCollectedType, int>{{SkillCollectedType::FreezeAllEnemy, 1},
                                                                 {SkillCollectedType::RainOfMissile, 1}}));
    EXPECT_EQ(dialog.rewards.Lines(),
              (std::vector<RewardLine>{Coins(500), Skill("icon_RainOfMissile", 1), Skill("icon_FreezeAllEnemy", 1)}));
    // No other chest is left in the queue, so the dialog replaces what is open instead of stacking
    // over it.
    EXPECT_EQ(dialog.shows, std::vector<std::string>{"replace"});
    EXPECT_EQ(chests->ChestRemaining(), 0);
    EXPECT_EQ(chests->CurrentChest(), nullptr);
}

// Two chests are opened in turn. The newer pays 40 while the older still waits, so the dialog
// stacks; the older then pays 500 as the last one, so it replaces. The coins end 540 above the
// start.
TEST_F(ChestControllerTest, TheNewestChestOpensFirstStackedOverTheDialogWhileAnotherWaits) {
    // New chests are appended, so the back of the list is the one that opens next. The price of
    // 150 is there to show that OpenChest does not charge it.
    objects.saveData->chests.push_back(Chest(150, 40, {{SkillCollectedType::RainOfFireball, 2}}));
    EXPECT_EQ(chests->CurrentChest()->coinsBonus, 40) << "the newest chest is the current one";
    const int coins = objects.saveData->coin;

    chests->OpenChest(nullptr);
    EXPECT_EQ(dialog.shows, std::vector<std::string>{"stack"});
    EXPECT_EQ(dialog.rewards.Lines(), (std::vector<RewardLine>{Coins(40), Skill("icon_RainOfFireball", 2)}));
    EXPECT_EQ(objects.saveData->coin, coins + 40) << "the price is the chest dialog's to take, not the opening's";
    ASSERT_EQ(chests->ChestRemaining(), 1);
    EXPECT_EQ(chests->CurrentChest()->coinsBonus, 500) << "the first chest waits";

    chests->OpenChest(nullptr);
    EXPECT_EQ(dialog.shows, (std::vector<std::string>{"stack", "replace"}));
    EXPECT_EQ(chests->ChestRemaining(), 0);
    EXPECT_EQ(objects.saveData->coin, coins + 540);
}

// The fake has no icon for ReduceHaftMovement. The missing icon must cost the player only the line
// in the dialog: the 3 charges are still granted.
TEST_F(ChestControllerTest, ASkillWithoutAControllerIsGrantedWithoutARewardLine) {
    objects.saveData->chests = {Chest(0, 10, {{SkillCollectedType::ReduceHaftMovement, 3}})};
    chests->OpenChest(nullptr);
    EXPECT_EQ(skills.charges[SkillCollectedType::ReduceHaftMovement], 3);
    EXPECT_EQ(dialog.rewards.Lines(), std::vector<RewardLine>{Coins(10)});
}

// A chest without skills is never queued in play; one read from a save still pays its
// coins and goes, instead of staying in the queue for ever.
TEST_F(ChestControllerTest, AChestWithoutSkillsGrantsItsCoinsAndGoes) {
    objects.saveData->chests = {Chest(0, 75, {})};
    // Collected skills are only required when the chest holds skills, so this opening must succeed
    // without them. The type is spelled out because a bare nullptr gives the template nothing to
    // deduce it from.
    CombatSeams::CollectedSkills().Install<ICollectedSkills>(nullptr);
    const int coins = objects.saveData->coin;
    bool called = false;
    chests->OpenChest([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(objects.saveData->coin, coins + 75);
    EXPECT_EQ(chests->ChestRemaining(), 0);
    EXPECT_EQ(dialog.shows, std::vector<std::string>{"replace"});
}

// A chest must be paid in full or not at all. Both needs are checked before anything is granted,
// so the player can open the same chest later.
TEST_F(ChestControllerTest, WhatCannotBeShownOrReceivedLeavesTheChestQueued) {
    const struct {
        const char* what;
        bool dialog;
        bool skills;
        const char* log;
    } cases[] = {
        {"no reward dialog", false, true, "No reward dialog"},
        {"no collected skills for the chest's skills", true, false, "No collected skills"},
    };
    // A refused opening leaves the chest in place, so the second case starts from the same queue
    // as the first, with one chest remaining. Both seams are set again in each round, so no case
    // inherits the other's gap.
    for (const auto& c : cases) {
        ProgressionSeams::RewardDialogSlot().Install(c.dialog ? &dialog : nullptr);
        CombatSeams::CollectedSkills().Install(c.skills ? &skills : nullptr);
        const int coins = objects.saveData->coin;
        const int chestQuests = ChestQuestCount();
        const std::string saved = Pref::GameData();
        events.clear();
        // The capture is made anew for each case, so a warning from the previous round cannot
        // satisfy this one.
        engine::LogCapture log;
        bool called = false;
        chests->OpenChest([&] { called = true; });
        EXPECT_FALSE(called) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.log)) << c.what;
        EXPECT_EQ(chests->ChestRemaining(), 1) << c.what;
        EXPECT_EQ(objects.saveData->coin, coins) << c.what;
        EXPECT_EQ(ChestQuestCount(), chestQuests) << c.what;
        EXPECT_EQ(Pref::GameData(), saved) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
        EXPECT_TRUE(skills.charges.empty()) << c.what;
        // The reward list is checked besides the shows, because lines added before a refusal would
        // turn up in the next dialog.
        EXPECT_TRUE(dialog.shows.empty() && dialog.rewards.Empty()) << c.what;
    }
}

// An empty queue is not an opening, so the callback must stay silent as well; a caller can take
// the callback as proof that a chest was opened.
TEST_F(ChestControllerTest, WithNoChestQueuedNothingHappens) {
    objects.saveData->chests.clear();
    bool called = false;
    chests->OpenChest([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(dialog.shows.empty());
    EXPECT_EQ(chests->ChestRemaining(), 0);
}

// Opening pays coinsBonus and the chest dialog takes openPrice: negative values in a save
// would turn either into coins from nothing.
class SavedChestTest : public test_kit::DataSceneFixture {};

// The first chest is negative in all three amounts and the second is sound, which shows that the
// correction is made per value and does not drop or alter its neighbours.
TEST_F(SavedChestTest, NegativeAmountsInASavedChestAreReadAsZero) {
    // With the first-time flag off, StartData loads the record set here instead of preparing a new
    // save with its first chest.
    Pref::SetIsFirstTime(false);
    Pref::SetGameData(
        R"({"coin":100,"chests":[{"openPrice":-500,"coinsBonus":-20,"skillBonusList":[{"type":1,"bonusAmount":-4}]},)"
        R"({"openPrice":150,"coinsBonus":30,"skillBonusList":[{"type":2,"bonusAmount":1}]}]})");
    // The errors are logged while the save is loaded, so the capture has to exist before
    // StartData.
    engine::LogCapture log;
    StartData();
    const auto& saved = objects.saveData->chests;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].openPrice, 0);
    EXPECT_EQ(saved[0].coinsBonus, 0);
    EXPECT_EQ(saved[0].skillBonusList[0].bonusAmount, 0);
    EXPECT_EQ(saved[1].openPrice, 150) << "a sound chest is read as it is";
    EXPECT_EQ(saved[1].coinsBonus, 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved chest 0 has a negative open price (-500)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved chest 0 has a negative coin bonus (-20)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved chest 0 has a negative skill bonus (-4)"));
    EXPECT_EQ(objects.saveData->coin, 100);
}

}  // namespace
}  // namespace Corvane::Brasswing

/*
 * Checks how quest counters rise, when a quest may be claimed and what a claim pays. Posted game
 * events raise the counters in the save data's questStates, where a quest's id is also its index.
 * Claims and direct updates go through the catalog, which works on the same records. The fixture
 * starts the data scene on a fresh save and records the names of quest and coin events, so tests
 * can check both the numbers and the announcements. Tests also write counters directly through
 * Progress to reach a state quickly.
 */
#include "progression/QuestController.h"

#include "data/Pref.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "framework/EnemyAction.h"
#include "level/GameState.h"
#include "tests/progression/ProgressionTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace Corvane::Brasswing {
namespace {

using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;
using test_kit::Post;

class QuestControllerTest : public test_kit::DataSceneFixture {
protected:
    void SetUp() override {
        DataSceneFixture::SetUp();
        StartData();
    }

    // Returns a copy of the counters in id order, so a test can keep it as a snapshot while the
    // live records change.
    std::vector<int> Amounts() const {
        std::vector<int> amounts;
        for (const auto& progress : objects.saveData->questStates) amounts.push_back(progress.amount);
        return amounts;
    }

    // Raises the counters of the quest to exactly what it requires.
    void Complete(int id) { Progress(id).amount = QuestAt(id).amountRequired; }
};

TEST_F(QuestControllerTest, TheDataSceneHoldsTheQuestAndChestControllers) {
    EXPECT_EQ(QuestController::Ins(), objects.quests);
    EXPECT_EQ(ChestController::Ins(), objects.chests);
    EXPECT_TRUE(objects.quests->isActiveAndEnabled());
}

// Looks at all quests after each event, not just those of the matching type, so an event that also
// moved a foreign counter would fail here.
TEST_F(QuestControllerTest, EachEventAdvancesEveryQuestOfItsTypeByOne) {
    // The events belong to different enums, and Post is a template on the id's type. Wrapping the
    // calls in functions lets them share one table.
    const struct {
        const char* event;
        std::function<void()> post;
        QuestType type;
    } cases[] = {
        {"Completed", [] { Post(GameState::Completed); }, QuestType::LevelUnlock},
        {"GUN_UNLOCKED", [] { Post(GameplayAction::GUN_UNLOCKED); }, QuestType::WarriorUnlock},
        {"BUY_BOOSTER", [] { Post(GameplayAction::BUY_BOOSTER); }, QuestType::UseBooster},
        {"DIE", [] { Post(EnemyAction::DIE); }, QuestType::EnemyKill},
        {"WAVE_PASSED", [] { Post(GameplayAction::WAVE_PASSED); }, QuestType::WavePassed},
        {"UPGRADE_SHEILD", [] { Post(GameplayAction::UPGRADE_SHEILD); }, QuestType::UpgradeShield},
    };
    for (const auto& c : cases) {
        // Counters carry over from case to case, so the baseline is taken again for each event.
        const std::vector<int> before = Amounts();
        events.clear();
        c.post();
        const std::vector<int> ids = QuestIds(c.type);
        // Without a quest of the type, the loop below would only confirm that nothing moved and
        // the case would pass without testing the event.
        ASSERT_FALSE(ids.empty()) << c.event;
        for (std::size_t id = 0; id < before.size(); ++id) {
            const bool ofType = std::find(ids.begin(), ids.end(), static_cast<int>(id)) != ids.end();
            EXPECT_EQ(Amounts()[id], before[id] + (ofType ? 1 : 0)) << c.event << " and quest " << id;
        }
        // One event gives one UPDATE_QUEST however many quests it advances: a death moves two kill
        // quests but is announced once.
        EXPECT_EQ(events, std::vector<std::string>{"UPDATE_QUEST"}) << c.event;
    }
}

// Quests of one type count side by side, not one after the other. After 50 deaths both stand at
// 50, which completes the first (50 required) but not the second (500 required).
TEST_F(QuestControllerTest, BothKillQuestsAdvanceOnEveryDeath) {
    const std::vector<int> kills = QuestIds(QuestType::EnemyKill);
    ASSERT_EQ(kills.size(), 2u);
    EXPECT_EQ(QuestAt(kills[0]).amountRequired, 50);
    EXPECT_EQ(QuestAt(kills[1]).amountRequired, 500);
    for (int i = 0; i < 50; ++i) Post(EnemyAction::DIE);
    EXPECT_EQ(Progress(kills[0]).amount, 50);
    EXPECT_EQ(Progress(kills[1]).amount, 50);
    EXPECT_TRUE(QuestAt(kills[0]).IsCompleted(kills[0]));
    EXPECT_FALSE(QuestAt(kills[1]).IsCompleted(kills[1]));
}

// Guards the pairing of listening and unlistening. If disabling left the old registration in
// place, the death after enabling would count twice and give 2.
TEST_F(QuestControllerTest, ADisabledControllerCountsNothingAndCountsOnceWhenBack) {
    const int kill = QuestIds(QuestType::EnemyKill)[0];
    objects.quests->gameObject()->SetActive(false);
    Post(EnemyAction::DIE);
    EXPECT_EQ(Progress(kill).amount, 0);
    objects.quests->gameObject()->SetActive(true);
    Post(EnemyAction::DIE);
    EXPECT_EQ(Progress(kill).amount, 1) << "enabled again, it listens once, not twice";
}

// The claim is made twice in a row. The first marks the quest as claimed, so the second must
// neither pay nor call back.
TEST_F(QuestControllerTest, ACompletedQuestIsClaimedOnceForItsBonusAndSaved) {
    const int id = QuestIds(QuestType::WavePassed)[0];
    const Quest& quest = QuestAt(id);
    Complete(id);
    const int coins = objects.saveData->coin;
    int claimed = 0;
    events.clear();
    objects.catalog->ClaimAQuest(&quest, id, [&] {
        ++claimed;
        // Searches the stored text for the new total. With 100 coins and a bonus of 50 it looks
        // for "coin":150, which is there only if the save came before the callback.
        EXPECT_NE(Pref::GameData().find("\"coin\":" + std::to_string(coins + quest.bonus)), std::string::npos)
            << "saved before the callback";
    });
    objects.catalog->ClaimAQuest(&quest, id, [&] { ++claimed; });
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(objects.saveData->coin, coins + quest.bonus) << "the bonus is paid once";
    EXPECT_TRUE(Progress(id).isClaimed);
    // The list covers both claims, so it also shows that the second one announced nothing. The
    // coin event comes before the quest event.
    EXPECT_EQ(events, (std::vector<std::string>{"UPDATE_COIN", "UPDATE_QUEST"}));

    Post(GameplayAction::WAVE_PASSED);
    EXPECT_EQ(Progress(id).amount, quest.amountRequired + 1) << "a claimed quest keeps counting";
}

// The first wave quest is left one short and the second is completed. The second id could
// therefore be claimed, so in the last two cases it is the missing or wrong quest that must stop
// the claim.
TEST_F(QuestControllerTest, ClaimsThatMustNotPayChangeNothing) {
    const std::vector<int> waves = QuestIds(QuestType::WavePassed);
    ASSERT_GE(waves.size(), 2u);
    Progress(waves[0]).amount = QuestAt(waves[0]).amountRequired - 1;
    Complete(waves[1]);
    const struct {
        const char* what;
        const Quest* quest;
        int id;
    } cases[] = {
        {"an incomplete quest", &QuestAt(waves[0]), waves[0]},
        {"no quest", nullptr, waves[1]},
        {"a quest with another quest's progress", &QuestAt(waves[0]), waves[1]},
    };
    const int coins = objects.saveData->coin;
    const std::string saved = Pref::GameData();
    for (const auto& c : cases) {
        events.clear();
        bool called = false;
        objects.catalog->ClaimAQuest(c.quest, c.id, [&] { called = true; });
        EXPECT_FALSE(called) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
        EXPECT_EQ(objects.saveData->coin, coins) << c.what;
        // The counters set above were changed in memory only, so even a save without payment would
        // alter the stored text and be noticed.
        EXPECT_EQ(Pref::GameData(), saved) << c.what;
    }
    EXPECT_FALSE(Progress(waves[1]).isClaimed);
}

// Covers both update modes. Adding stops at the largest int, so max - 1 plus 5 gives max. Without
// adding, the amount is a level to reach and never lowers the counter: 1 becomes 3, but 5 stays 5.
// A negative amount leaves 4 as it is in both modes.
TEST_F(QuestControllerTest, UpdatesThatSetACounterOrWouldOverflowIt) {
    const int id = QuestIds(QuestType::OpenChest)[0];
    const int max = std::numeric_limits<int>::max();
    const struct {
        int start;
        int amount;
        bool incremental;
        int expected;
    } cases[] = {
        {5, 3, false, 5},        {1, 3, false, 3}, {1, 3, true, 4},
        {max - 1, 5, true, max}, {4, -2, true, 4}, {4, -2, false, 4},
    };
    for (const auto& c : cases) {
        Progress(id).amount = c.start;
        objects.catalog->UpdateQuests(QuestType::OpenChest, c.amount, c.incremental);
        EXPECT_EQ(Progress(id).amount, c.expected)
            << "from " << c.start << (c.incremental ? " adding " : " raising to ") << c.amount;
    }
}

// Three quests are completed and one of them is claimed, which leaves 2. Taking one off a kill
// counter drops it below its requirement and leaves 1.
TEST_F(QuestControllerTest, ClaimableCountingCountsCompletedUnclaimedQuests) {
    EXPECT_EQ(objects.catalog->QuestClaimableCounting(), 0);
    const std::vector<int> kills = QuestIds(QuestType::EnemyKill);
    const int wave = QuestIds(QuestType::WavePassed)[0];
    Complete(kills[0]);
    Complete(kills[1]);
    Complete(wave);
    objects.catalog->ClaimAQuest(&QuestAt(wave), wave, nullptr);
    EXPECT_EQ(objects.catalog->QuestClaimableCounting(), 2);
    Progress(kills[1]).amount -= 1;
    EXPECT_EQ(objects.catalog->QuestClaimableCounting(), 1) << "one short of the requirement is not completed";
}

}  // namespace
}  // namespace Corvane::Brasswing

/*
 * Exercises what an enemy leaves behind when it dies: the weighted pick from the drop table, then
 * the coin, chest and skill drops it can spawn. Most tests fill the table through Start, kill
 * enemies through Kill and read the result from the save data. No frame runs between a kill and
 * those reads, so drops have to pay out within the TakeDamage call. Only the skill bar's event is
 * expected later, after time has been run.
 */
#include "combat/CollectableManager.h"

#include "data/PassiveSkillSO.h"
#include "engine/core/Random.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"
#include "tests/combat/CombatTestKit.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Corvane::ActionEventDispatcher::GameplayAction;
using Corvane::Brasswing::CollectableManager;
using Corvane::Brasswing::CombatSeams;
using Corvane::Brasswing::SkillCollectedType;

TEST(CollectablePickTest, EachItemWinsItsOwnWeightRange) {
    struct Case {
        float r;
        int index;
    };
    // Laid end to end, the weights give item 0 the range from 0 up to 1, item 1 an empty range and
    // item 2 the range from 1 up to 4. A value on a border belongs to the next item that has
    // weight, so 1.0 picks index 2. A roll equal to the total, 4.0, falls outside every range and
    // comes back as index 0.
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    for (const Case& c : {Case{0.0f, 0}, Case{0.99f, 0}, Case{1.0f, 2}, Case{3.99f, 2}, Case{4.0f, 0}})
        EXPECT_EQ(CollectableManager::PickIndex(weights, c.r), c.index) << "r = " << c.r;
    EXPECT_EQ(CollectableManager::PickIndex({0.0f, 0.0f}, 0.0f), 0) << "all weights 0";
    // Index 0 is returned for an empty list too, so a caller has to check for emptiness before
    // indexing with the result.
    EXPECT_EQ(CollectableManager::PickIndex({}, 0.0f), 0);
}

class CollectableTest : public test::CombatTest {
protected:
    // Fills the table that BuildEnemy hands to each CollectableManager. The save data exists only
    // once BuildWorld has run, so the clearing has to come last.
    void Start(std::vector<Corvane::Brasswing::CollectableItem> items) {
        drops->collectableItems = std::move(items);
        BuildWorld();
        RunFrames(1);
        // The first run's start-up grants a chest of its own.
        save->chests.clear();
        save->coin = 0;
    }

    void Kill(int count) {
        // 1000 damage outweighs the default recipe's 100 hp, so each hit kills. The "grunt" pool
        // must exist, because Release returns null without a spawned object.
        for (int i = 0; i < count; ++i) Release()->TakeDamage(1000.0f);
    }
};

TEST_F(CollectableTest, EveryDeathDropsOneCollectableByTheTableWeights) {
    Start({{"coin_drop", 3.0f}, {"chest_drop", 1.0f}});
    // Seeded after Start, so random draws made during start-up cannot shift the sequence the 400
    // picks use.
    engine::Random::InitState(7);
    Kill(400);
    // A coin drop is worth exactly 1 here (bonus 1, enemy multiplier 1), so the balance doubles as
    // a count of coin drops.
    const int coins = save->coin;
    const int chests = static_cast<int>(save->chests.size());
    EXPECT_EQ(coins + chests, 400) << "exactly one drop per death";
    EXPECT_NEAR(chests, 100, 30) << "one chest in four";
}

TEST_F(CollectableTest, CoinDropsTakeTheMultiplierAndTheEnemyBonusSkill) {
    Start({{"coin_drop", 1.0f}});
    coinStat->minBonus = 3;
    coinStat->maxBonus = 4;
    auto* drop = Corvane::Vessik::PoolersManager::Ins()->Spawn(Corvane::Vessik::PoolerTarget::NONE, "coin_drop", {});
    auto* coin = drop->GetComponent<Corvane::Brasswing::CoinCollectable>();
    int& coinUpdates = Count(GameplayAction::UPDATE_COIN);
    // The stat's upper bound is exclusive: a range of 3 to 4 always gives 3, so 10 coins pay 30.
    coin->Init(10);
    EXPECT_EQ(save->coin, 30);
    EXPECT_EQ(coinUpdates, 1);
    EXPECT_FALSE(drop->activeSelf()) << "collected at once";

    auto skill = std::make_shared<Corvane::Brasswing::PassiveSkillSO>();
    skill->type = Corvane::Brasswing::PassiveSkillType::INCREASE_ENEMY_BONUS;
    skill->bonusRate = 0.25f;
    catalog->skillShopData->skillStats = {skill};
    // 30 coins plus a quarter make 37.5, which is paid as 38. 20 coins plus a quarter make exactly
    // 25, with no rounding involved.
    for (const auto& [minBonus, paid] : {std::pair{3, 38}, std::pair{2, 25}}) {
        coinStat->minBonus = minBonus;
        coinStat->maxBonus = minBonus + 1;
        save->coin = 0;
        drop = Corvane::Vessik::PoolersManager::Ins()->Spawn(Corvane::Vessik::PoolerTarget::NONE, "coin_drop", {});
        drop->GetComponent<Corvane::Brasswing::CoinCollectable>()->Init(10);
        EXPECT_EQ(save->coin, paid) << minBonus * 10 << " coins and a quarter on top, halves to even";
    }
}

TEST_F(CollectableTest, AChestIsQueuedWithItsLevelPriceAndDistinctSkills) {
    Start({{"chest_drop", 1.0f}});
    // Level ids count from 0, so id 2 is level 3: the price is 50 times 3 and the coins are 10
    // times 3.
    save->curLevelId = 2;
    Kill(1);
    ASSERT_EQ(save->chests.size(), 1u);
    // Use this reference only before the next Kill, since adding a chest may move the stored ones.
    const Corvane::Brasswing::ChestUserData& chest = save->chests[0];
    EXPECT_EQ(chest.openPrice, 150);
    EXPECT_EQ(chest.coinsBonus, 30) << "10 coins times the multiplier of level 3";
    ASSERT_EQ(chest.skillBonusList.size(), 2u);
    EXPECT_NE(chest.skillBonusList[0].type, chest.skillBonusList[1].type);

    // Asks for more skills than there are types. As a chest never repeats a type, the request has
    // to be cut to 4, and the cut is written back to the shared asset.
    chestContents->numberSkillBonus = 7;
    Kill(1);
    ASSERT_EQ(save->chests.size(), 2u);
    std::set<SkillCollectedType> types;
    for (const auto& entry : save->chests[1].skillBonusList) types.insert(entry.type);
    EXPECT_EQ(save->chests[1].skillBonusList.size(), 4u) << "one of each of the four types";
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(chestContents->numberSkillBonus, 4) << "clamped in the asset";
}

TEST_F(CollectableTest, SkillDropsAddRandomSkillsAndTellTheSkillBarLater) {
    Start({{"skill_drop", 1.0f}});
    test::FakeCollectedSkills skills;
    CombatSeams::CollectedSkills().Install(&skills);
    int& barUpdates = Count(GameplayAction::SKILL_COLLECTED_UPDATE);
    Kill(1);
    // AddSkill records one entry per unit, so the fixed bonus of 3 shows up as three entries, yet
    // the bar is told only once.
    EXPECT_EQ(skills.added.size(), 3u) << "the multiplier is not applied to skills";
    EXPECT_EQ(barUpdates, 0);
    RunSeconds(0.2);
    EXPECT_EQ(barUpdates, 1);
}

TEST_F(CollectableTest, ADropTableWithoutItemsDropsNothing) {
    Start({});
    int& died = Count(Corvane::ActionEventDispatcher::EnemyAction::DIE);
    Kill(3);
    EXPECT_EQ(died, 3);
    EXPECT_EQ(save->coin, 0);
    EXPECT_TRUE(save->chests.empty());
}

}  // namespace

/*
 * Loads the real level with a fresh in-memory save, sets the player's coins and lets
 * CampaignSpender spend them once. The tests work out the reserve and the cheapest remaining
 * upgrade themselves from the catalog, the shield and the save, and compare those with what is
 * left. Both figures depend on the current upgrade levels and discounts, so they are computed
 * again after spending.
 */
#include "autoplay/CampaignSpender.h"

#include "combat/Shield.h"
#include "data/DataGroup.h"
#include "data/GunShopSO.h"
#include "data/SkillShopSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "scenes/GameplayScene.h"
#include "tests/support/DataSceneKit.h"
#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvane::Brasswing {
namespace {

// The coins a careful player spends between levels, on the real level scene.
class CampaignSpenderTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        assets = test::LoadProjectAssets();
        // The scene reports its progress through this callback, and the first line received is
        // taken as the sign that the level has started. The lambda captures the fixture, so it
        // must not be called after the fixture is gone.
        GameplayScene::Register(assets, {1, true}, [this](const std::string& line) { lines.push_back(line); });
        engine::SceneManager::LoadScene(GameplayScene::kDataScene);
        ASSERT_TRUE(runner.RunUntil([this] { return !lines.empty(); }, 300)) << "the level never started";
        const auto found = engine::World::Get().FindObjects(
            [](const engine::GameObject& object) { return object.GetComponent<Shield>() != nullptr; });
        // One shield is expected; the size is checked before the first element is used.
        ASSERT_EQ(found.size(), 1u);
        shield = found[0]->GetComponent<Shield>();
        save = UserDataHandler::Ins();
        catalog = DataGroup::Ins();
    }

    // The coins to hold back: the buying price of the selected gun, after the passive skill's
    // reduction, times the number of units kept.
    int Reserve() const {
        const auto& gun = catalog->gunShopData->gunStats[static_cast<std::size_t>(save->gunSelectedIndex)];
        return CampaignSpender::kUnitsKept *
               catalog->GetRealGunPrice(gun->buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE);
    }
    // The price of the cheapest upgrade still on offer.
    int CheapestLeft() const {
        // Stays at the largest int when nothing is left to upgrade. The stopping check then
        // subtracts it from the coins and gets a negative number, so it still holds.
        int cheapest = std::numeric_limits<int>::max();
        if (!shield->ShieldStat()->IsMaxLevel()) cheapest = std::min(cheapest, shield->UpgradePrice());
        const auto& guns = catalog->gunShopData->gunStats;
        for (int id = 0; id < static_cast<int>(guns.size()); ++id)
            if (save->IsGunUnlocked(id) && !guns[static_cast<std::size_t>(id)]->IsMaxLevel())
                cheapest = std::min(cheapest, catalog->GetRealGunPrice(guns[static_cast<std::size_t>(id)]->upgradePrice,
                                                                       PassiveSkillType::REDUCE_UPGRADE_PRICE));
        // Skill prices are taken as they stand, while the gun prices above go through the upgrade
        // discount.
        for (const auto& skill : catalog->skillShopData->skillStats)
            if (!skill->IsMaxLevel()) cheapest = std::min(cheapest, skill->upgradePrice);
        return cheapest;
    }
    // Returns a copy of the levels, since spending changes the gun stats in place and a later look
    // at them would not show the old values.
    std::vector<int> GunLevels() const {
        std::vector<int> levels;
        for (const auto& gun : catalog->gunShopData->gunStats) levels.push_back(gun->level);
        return levels;
    }

    std::shared_ptr<const GameAssets> assets;
    std::vector<std::string> lines;
    Shield* shield = nullptr;
    UserDataHandler* save = nullptr;
    DataGroup* catalog = nullptr;
};

TEST_F(CampaignSpenderTest, SpendsDownToTheReserveOnUnlockedUpgradesOnly) {
    save->coin = 50'000;
    const std::vector<int> gunsBefore = GunLevels();
    const int shieldBefore = shield->ShieldStat()->level;

    const CampaignSpender::Spent spent = CampaignSpender::SpendBeforeLevel(shield);
    EXPECT_GT(spent.upgrades, 0);
    // The reported sum has to match what actually left the save.
    EXPECT_EQ(spent.coins, 50'000 - save->coin);
    EXPECT_GE(save->coin, Reserve()) << "enough is kept to buy units in the level";
    // With a reserve of 200 and a cheapest upgrade of 150, for example, ending on 350 would fail:
    // 350 - 150 = 200, so one more upgrade would still have fitted.
    EXPECT_LT(save->coin - CheapestLeft(), Reserve()) << "it stops only when the cheapest upgrade no longer fits";

    const std::vector<int> gunsAfter = GunLevels();
    for (std::size_t id = 0; id < gunsAfter.size(); ++id)
        if (!save->IsGunUnlocked(static_cast<int>(id))) {
            EXPECT_EQ(gunsAfter[id], gunsBefore[id]) << "locked gun " << id;
        }
    // Either the first gun or the shield must have gained a level, so spending everything on
    // skills does not pass.
    EXPECT_TRUE(gunsAfter[0] > gunsBefore[0] || shield->ShieldStat()->level > shieldBefore);
}

TEST_F(CampaignSpenderTest, BelowTheReserveNothingIsSpent) {
    // The coins are set to exactly the reserve, the edge case: any upgrade with a price would take
    // the save below it.
    save->coin = Reserve();
    const CampaignSpender::Spent spent = CampaignSpender::SpendBeforeLevel(shield);
    EXPECT_EQ(spent.coins, 0);
    EXPECT_EQ(spent.upgrades, 0);
    EXPECT_EQ(save->coin, Reserve());
}

}  // namespace
}  // namespace Corvane::Brasswing

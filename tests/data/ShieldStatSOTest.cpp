#include "data/ShieldStatSO.h"

#include "tests/support/HeadlessTest.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

ShieldStatSO MakeShield(int level) {
    ShieldStatSO shield;
    shield.id = "shield";
    shield.thumb = "shield";
    shield.durability = 300.0f;
    shield.level = level;
    shield.maxLevel = 4;
    shield.repairPrice = 100;
    shield.upgradePrice = 150;
    shield.durabilityUp = 120.0f;
    shield.repairPriceUp = 10;
    shield.upgradePriceUp = 50;
    return shield;
}

// Upgrades ask the save data's singleton, which lives in the Runtime.
using ShieldStatSOTest = test::HeadlessTest;

// The shield's step uses the level it had before the upgrade.
TEST_F(ShieldStatSOTest, UpgradeStepsByThePreviousLevel) {
    ShieldStatSO fresh = MakeShield(0);
    fresh.Upgrade(nullptr, nullptr);
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.durability, 300.0f) << "level 0 gains no durability";
    EXPECT_EQ(fresh.upgradePrice, 150) << "and no upgrade price";

    ShieldStatSO grown = MakeShield(2);
    grown.Upgrade(nullptr, nullptr);
    EXPECT_EQ(grown.level, 3);
    EXPECT_FLOAT_EQ(grown.durability, 300.0f + 120.0f * 0.5f);
    EXPECT_EQ(grown.upgradePrice, 250);
}

TEST_F(ShieldStatSOTest, DurabilityStepsOfThisAndTheNextLevel) {
    const ShieldStatSO shield = MakeShield(2);
    EXPECT_FLOAT_EQ(shield.DurabilityUp(), 60.0f);
    EXPECT_FLOAT_EQ(shield.DurabilityUpInfo(), 90.0f);
}

TEST_F(ShieldStatSOTest, RepairRaisesTheNextRepairByTheLevel) {
    ShieldStatSO shield = MakeShield(3);
    shield.Repair();
    EXPECT_EQ(shield.repairPrice, 130);
}

TEST_F(ShieldStatSOTest, UpgradeToMaxStopsAtTheMaximum) {
    ShieldStatSO shield = MakeShield(1);
    int calls = 0;
    shield.UpgradeToMax([&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(shield.level, 4);
    bool failed = false;
    shield.Upgrade(nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

TEST_F(ShieldStatSOTest, JsonOrderAndPicture) {
    ShieldStatSO shield = MakeShield(1);
    EXPECT_EQ(shield.ToJson(),
              R"({"id":"shield","thumb":"shield","durability":300.0,"level":1,"maxLevel":4,"repairPrice":100,)"
              R"("upgradePrice":150,"durabilityUp":120.0,"repairPriceUp":10,"upgradePriceUp":50,)"
              R"("durabilityUpFactor":2.0})");
    ShieldStatSO restored = MakeShield(0);
    restored.thumb = "shield_gold";
    EXPECT_TRUE(restored.FromJson(shield.ToJson()).empty());
    EXPECT_EQ(restored.level, 1);
    EXPECT_EQ(restored.thumb, "shield_gold");
}

}  // namespace
}  // namespace Corvane::Brasswing

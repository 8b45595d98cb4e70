/*
 * Checks how a gun record grows by level and how it is written to and read from JSON. Upgrade
 * first moves to the next level and then applies that level's step to the stats and prices,
 * reporting through one of two callbacks, either of which may be null. Comparing ToJson strings
 * serves as the equality check for whole records.
 */
#include "data/GunStatSO.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

// Level 2 of 5 leaves room for three upgrades. The minimum fire rate and the three factors are not
// set here, so they keep the defaults of GunStatSO.
GunStatSO MakeGun() {
    GunStatSO gun;
    gun.id = "gun_02";
    gun.thumb = "chicken_02";
    gun.numberOfBullets = 2;
    gun.poolKey = "unit_02";
    gun.damage = 20.0f;
    gun.damageMissRange = 0.1f;
    gun.fireRate = 1.0f;
    gun.critRate = 0.1f;
    gun.maxLevel = 5;
    gun.level = 2;
    gun.buyingPrice = 100;
    gun.upgradePrice = 200;
    gun.fireRateUp = 0.2f;
    gun.dmgUp = 6.0f;
    gun.critRateUp = 0.4f;
    gun.buyingPriceUp = 10;
    gun.upgradePriceUp = 50;
    return gun;
}

// Steps are taken at the new level 3, not the old level 2. A stat step is the rate times level /
// factor * 0.5, so crit gains 0.4 * (3 / 10 * 0.5) = 0.06, while prices add their rate times the
// level: 10 * 3 and 50 * 3.
TEST(GunStatSOTest, UpgradeRaisesEveryStatByTheNextLevelsStep) {
    GunStatSO gun = MakeGun();
    bool succeeded = false;
    gun.Upgrade([&] { succeeded = true; }, nullptr);

    EXPECT_TRUE(succeeded);
    EXPECT_EQ(gun.level, 3);
    EXPECT_FLOAT_EQ(gun.damage, 21.5f) << "6 * (3 / 6 * 0.5)";
    EXPECT_FLOAT_EQ(gun.critRate, 0.1f + 0.4f * 0.15f);
    EXPECT_FLOAT_EQ(gun.fireRate, 1.0f - 0.2f * 0.75f);
    EXPECT_EQ(gun.buyingPrice, 130) << "an upgrade also makes the unit dearer";
    EXPECT_EQ(gun.upgradePrice, 350);
}

TEST(GunStatSOTest, FireRateStopsAtItsMinimum) {
    GunStatSO gun = MakeGun();
    // The step at level 3 is 0.15, which would take 0.1 down to -0.05, so the result has to be
    // held at minFireRate.
    gun.fireRate = 0.1f;
    gun.minFireRate = 0.08f;
    gun.Upgrade(nullptr, nullptr);
    EXPECT_EQ(gun.fireRate, 0.08f);
}

TEST(GunStatSOTest, UpgradeAtMaxLevelCallsFailedAndChangesNothing) {
    GunStatSO gun = MakeGun();
    gun.level = gun.maxLevel;
    const std::string before = gun.ToJson();
    bool failed = false;
    bool succeeded = false;
    gun.Upgrade([&] { succeeded = true; }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(gun.ToJson(), before);
}

// The multiplier is the level but no less than 1, so a gun at level 0 still gets dearer by 10.
TEST(GunStatSOTest, BuyingPriceStepsByLevelAndAtLeastOnce) {
    const struct {
        int level;
        int added;
    } cases[] = {{0, 10}, {1, 10}, {3, 30}};
    for (const auto& c : cases) {
        GunStatSO gun = MakeGun();
        gun.level = c.level;
        gun.InscreaseBuyingPrice();
        EXPECT_EQ(gun.buyingPrice, 100 + c.added) << "level " << c.level;
    }
}

// The plain getters use the current level 2 and the Info ones level 3, the amount the next Upgrade
// will apply. None of them changes the gun, which is const here.
TEST(GunStatSOTest, StepsOfTheCurrentAndTheNextLevel) {
    const GunStatSO gun = MakeGun();
    EXPECT_FLOAT_EQ(gun.DmgUp(), 6.0f * (2.0f / 6.0f * 0.5f));
    EXPECT_FLOAT_EQ(gun.DmgUpInfo(), 1.5f);
    EXPECT_FLOAT_EQ(gun.FireRateUp(), 0.2f * 0.5f);
    EXPECT_FLOAT_EQ(gun.FireRateUpInfo(), 0.2f * 0.75f);
    EXPECT_FLOAT_EQ(gun.CritUp(), 0.4f * 0.1f);
    EXPECT_FLOAT_EQ(gun.CritUpInfo(), 0.4f * 0.15f);
}

TEST(GunStatSOTest, UpgradeToMaxReportsEveryLevel) {
    GunStatSO gun = MakeGun();
    int upgrades = 0;
    gun.UpgradeToMax([&] { ++upgrades; });
    EXPECT_EQ(upgrades, 3);
    EXPECT_EQ(gun.level, 5);
    EXPECT_TRUE(gun.IsMaxLevel());
}

// The whole text is compared, so adding, renaming or reordering a member, or changing a default,
// fails this test.
TEST(GunStatSOTest, JsonHasEveryMemberInDeclarationOrder) {
    EXPECT_EQ(MakeGun().ToJson(),
              R"({"id":"gun_02","thumb":"chicken_02","numberOfBullets":2,"poolKey":"unit_02","damage":20.0,)"
              R"("damageMissRange":0.1,"fireRate":1.0,"minFireRate":0.05,"critRate":0.1,"maxLevel":5,"level":2,)"
              R"("buyingPrice":100,"upgradePrice":200,"fireRateUp":0.2,"dmgUp":6.0,"critRateUp":0.4,)"
              R"("buyingPriceUp":10,"upgradePriceUp":50,"fireRateUpFactor":2.0,"damageUpFactor":6.0,)"
              R"("critRateUpFactor":10.0})");
}

TEST(GunStatSOTest, StoredCopyReplacesValuesButNotThePicture) {
    GunStatSO stored = MakeGun();
    stored.Upgrade(nullptr, nullptr);
    stored.thumb = "old_picture";

    GunStatSO gun = MakeGun();
    gun.thumb = "chicken_02_new";
    EXPECT_TRUE(gun.FromJson(stored.ToJson()).empty());
    // Only the picture name is changed in the stored copy before comparing, so every other written
    // member must have come from the JSON, including the upgraded level and prices.
    EXPECT_EQ(gun.ToJson(), [&] {
        stored.thumb = "chicken_02_new";
        return stored.ToJson();
    }());
}

TEST(GunStatSOTest, UnreadableStoredCopyIsReported) {
    GunStatSO gun = MakeGun();
    const std::string authored = gun.ToJson();
    EXPECT_FALSE(gun.FromJson("{\"level\":").empty());
    EXPECT_EQ(gun.ToJson(), authored) << "invalid JSON leaves the record alone";

    // Here the JSON itself is valid and only one member has the wrong type: that member keeps its
    // old value and gives one issue with its path, while damage is still read.
    const auto issues = gun.FromJson(R"({"level":"three","damage":50})");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].path, "level");
    EXPECT_EQ(gun.level, 2);
    EXPECT_EQ(gun.damage, 50.0f) << "the readable members are still taken";
}

}  // namespace
}  // namespace Corvane::Brasswing

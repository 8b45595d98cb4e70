#include "data/PassiveSkillSO.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

PassiveSkillSO MakeSkill() {
    PassiveSkillSO skill;
    skill.id = "skill_cheap_units";
    skill.thumb = "skill_cheap_units";
    skill.type = PassiveSkillType::REDUCE_BUYING_PRICE;
    skill.bonusRate = 0.05f;
    skill.description = "Chickens cost less";
    skill.maxLevel = 5;
    skill.upgradePrice = 100;
    skill.bonusRateUp = 0.02f;
    skill.upgradePriceUp = 40;
    return skill;
}

TEST(PassiveSkillSOTest, EachUpgradeAddsAFlatRateAndALevelPriceStep) {
    PassiveSkillSO skill = MakeSkill();
    for (int i = 0; i < 3; ++i) skill.Upgrade(nullptr, nullptr);
    EXPECT_NEAR(skill.bonusRate, 0.11f, 1e-6f);
    EXPECT_EQ(skill.level, 3);
    EXPECT_EQ(skill.upgradePrice, 100 + 40 * (1 + 2 + 3));
    EXPECT_NEAR(skill.GetBonusValue(200.0f), 22.0f, 1e-4f);
}

TEST(PassiveSkillSOTest, MaxLevelStopsUpgrades) {
    PassiveSkillSO skill = MakeSkill();
    int calls = 0;
    skill.UpgradeToMax([&] { ++calls; });
    EXPECT_EQ(skill.level, 5);
    EXPECT_EQ(calls, 0) << "skills upgrade to max silently";

    bool failed = false;
    skill.Upgrade(nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(skill.level, 5);
}

TEST(PassiveSkillSOTest, JsonStoresTheTypeAsItsNumber) {
    EXPECT_EQ(MakeSkill().ToJson(),
              R"({"id":"skill_cheap_units","thumb":"skill_cheap_units","type":2,"bonusRate":0.05,)"
              R"("description":"Chickens cost less","maxLevel":5,"level":0,"upgradePrice":100,)"
              R"("bonusRateUp":0.02,"upgradePriceUp":40})");
}

TEST(PassiveSkillSOTest, StoredCopyKeepsTheAuthoredPicture) {
    PassiveSkillSO stored = MakeSkill();
    stored.Upgrade(nullptr, nullptr);
    stored.thumb = "renamed";
    PassiveSkillSO skill = MakeSkill();
    EXPECT_TRUE(skill.FromJson(stored.ToJson()).empty());
    EXPECT_EQ(skill.level, 1);
    EXPECT_EQ(skill.thumb, "skill_cheap_units");
}

TEST(PassiveSkillSOTest, StoredTypeOutsideTheListIsRefused) {
    PassiveSkillSO skill = MakeSkill();
    const auto issues = skill.FromJson(R"({"type":9})");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].path, "type");
    EXPECT_EQ(skill.type, PassiveSkillType::REDUCE_BUYING_PRICE);
}

}  // namespace
}  // namespace Corvane::Brasswing

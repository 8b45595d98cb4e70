#include "data/SkillShopSO.h"

#include <gtest/gtest.h>

namespace Corvane::Brasswing {
namespace {

std::shared_ptr<PassiveSkillSO> Skill(PassiveSkillType type, float rate) {
    auto skill = std::make_shared<PassiveSkillSO>();
    skill->type = type;
    skill->bonusRate = rate;
    return skill;
}

TEST(SkillShopSOTest, FirstSkillOfTheTypeGivesTheBonus) {
    SkillShopSO shop;
    shop.skillStats = {nullptr, Skill(PassiveSkillType::GUN_DAMAGE_UP, 0.5f),
                       Skill(PassiveSkillType::REDUCE_BUYING_PRICE, 0.25f),
                       Skill(PassiveSkillType::REDUCE_BUYING_PRICE, 0.75f)};
    EXPECT_FLOAT_EQ(shop.GetSkillBonus(PassiveSkillType::REDUCE_BUYING_PRICE, 50.0f), 12.5f);
    EXPECT_FLOAT_EQ(shop.GetSkillBonus(PassiveSkillType::GUN_DAMAGE_UP, 10.0f), 5.0f);
    EXPECT_EQ(shop.GetSkillBonus(PassiveSkillType::CRIT_DAMAGE_UP, 10.0f), 0.0f) << "no skill of that type";
}

}  // namespace
}  // namespace Corvane::Brasswing

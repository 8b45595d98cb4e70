/*
 * Finds a skill's bonus by scanning the catalog in id order, testing each slot for null before
 * reading its type.
 */
#include "data/SkillShopSO.h"

namespace Corvane::Brasswing {

float SkillShopSO::GetSkillBonus(PassiveSkillType type, float value) const {
    for (const auto& skill : skillStats) {
        if (skill && skill->type == type) return skill->GetBonusValue(value);
    }
    return 0.0f;
}

}  // namespace Corvane::Brasswing

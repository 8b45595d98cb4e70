#pragma once

#include "data/PassiveSkillSO.h"
#include "data/PassiveSkillType.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// The passive-skill catalog; the index is the skill id.
class SkillShopSO {
public:
    std::vector<std::shared_ptr<PassiveSkillSO>> skillStats;

    // The first skill of that type gives bonusRate * value; without one there is no bonus.
    float GetSkillBonus(PassiveSkillType type, float value) const;
};

}  // namespace Corvane::Brasswing

#pragma once

#include <string>

namespace Corvane::Brasswing {

// What a dropped chest holds: coins from [minCoinBonus, maxCoinBonus) and numberSkillBonus
// different skills of [minSkillBonus, maxSkillBonus) each.
struct BundleRewardSO {
    std::string id;
    int minCoinBonus = 0;
    int maxCoinBonus = 0;
    int minSkillBonus = 0;
    int maxSkillBonus = 0;
    int numberSkillBonus = 0;
};

}  // namespace Corvane::Brasswing

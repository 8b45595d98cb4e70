#pragma once

#include "combat/BundleRewardSO.h"
#include "data/SkillCollectedType.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// Fills a dropped chest and queues it in the save data for opening later.
class BundleReward : public engine::Behaviour {
public:
    // How often a repeated skill type is drawn again before it is kept anyway.
    static constexpr int kMaxRedraws = 1000;

    void SetRewardStat(std::shared_ptr<BundleRewardSO> stat) { m_rewardStat = std::move(stat); }

    // Queues one chest: coins times bonusMultier, an open price for the current level and
    // skill entries of different types while there are types left.
    void GetReward(int bonusMultier);

private:
    SkillCollectedType DrawSkillTypeNotChosen();

    std::shared_ptr<BundleRewardSO> m_rewardStat;
    std::vector<SkillCollectedType> m_skillTypesTracking;
};

}  // namespace Corvane::Brasswing

#pragma once

#include "data/PassiveSkillType.h"
#include "data/Stat.h"

#include <string>

namespace Corvane::Brasswing {

// A bought bonus (cheaper units, stronger hits, more coins...); the skill id is its index
// in the skill catalog. Each upgrade adds a flat bonusRateUp to the rate.
class PassiveSkillSO : public Stat {
public:
    using Stat::Load;
    using Stat::Save;

    PassiveSkillType type = PassiveSkillType::CRIT_DAMAGE_UP;
    float bonusRate = 0.0f;
    std::string description;
    int maxLevel = 0;
    int level = 0;
    int upgradePrice = 0;
    float bonusRateUp = 0.0f;
    int upgradePriceUp = 0;

    // bonusRate * value.
    float GetBonusValue(float value) const;

    // Stores the record as the `stat` of skill entry statId and writes the save document.
    void Save(int statId) override;
    // Overwrites the record from skill entry statId when that entry holds a stored copy.
    void Load(int statId) override;
    void UpgradeToMax(const Callback& onUpgrade) override;
    bool IsMaxLevel() const override;
    std::string ToJson() const override;
    // Reads a stored copy over the record; the picture stays the one this record has.
    std::vector<engine::JsonIssue> FromJson(std::string_view text);

    ENGINE_JSON_RECORD(id, thumb, type, bonusRate, description, maxLevel, level, upgradePrice, bonusRateUp,
                       upgradePriceUp)

protected:
    void UpgradeCore() override;
};

}  // namespace Corvane::Brasswing

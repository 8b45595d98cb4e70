#pragma once

#include "data/Stat.h"

#include <string>

namespace Corvane::Brasswing {

// The player's one shield: its full durability, repair and upgrade prices. Unlike the
// other records its upgrade step uses the level before the upgrade, so the first upgrade
// from level 0 only raises the level.
class ShieldStatSO : public Stat {
public:
    using Stat::Load;
    using Stat::Save;

    float durability = 0.0f;
    int level = 0;
    int maxLevel = 0;
    int repairPrice = 0;
    int upgradePrice = 0;
    float durabilityUp = 0.0f;
    int repairPriceUp = 0;
    int upgradePriceUp = 0;
    float durabilityUpFactor = 2.0f;

    // The durability step of the current level, and of the next one (upgrade button).
    float DurabilityUp() const;
    float DurabilityUpInfo() const;

    // Called after each repair: the next one costs repairPriceUp * level more.
    void Repair();

    // Puts a fresh shield entry holding this record into the save data and writes it.
    void Save() override;
    // Overwrites the record from the save data's shield entry when it holds a stored copy.
    void Load() override;
    void UpgradeToMax(const Callback& onUpgrade) override;
    bool IsMaxLevel() const override;
    std::string ToJson() const override;
    // Reads a stored copy over the record; the picture stays the one this record has.
    std::vector<engine::JsonIssue> FromJson(std::string_view text);

    ENGINE_JSON_RECORD(id, thumb, durability, level, maxLevel, repairPrice, upgradePrice, durabilityUp, repairPriceUp,
                       upgradePriceUp, durabilityUpFactor)

protected:
    void UpgradeCore() override;
};

}  // namespace Corvane::Brasswing

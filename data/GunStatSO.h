#pragma once

#include "data/Stat.h"

#include <string>

namespace Corvane::Brasswing {

// Stats of one gun type; the gun id is its index in the gun catalog. Upgrades raise the
// damage and crit rate, shorten the time between shots and make the gun dearer to buy.
class GunStatSO : public Stat {
public:
    using Stat::Load;
    using Stat::Save;

    int numberOfBullets = 0;
    std::string poolKey;
    float damage = 0.0f;
    float damageMissRange = 0.0f;
    float fireRate = 0.0f;
    float minFireRate = 0.05f;
    float critRate = 0.0f;
    int maxLevel = 0;
    int level = 0;
    int buyingPrice = 0;
    int upgradePrice = 0;
    float fireRateUp = 0.0f;
    float dmgUp = 0.0f;
    float critRateUp = 0.0f;
    int buyingPriceUp = 0;
    int upgradePriceUp = 0;
    float fireRateUpFactor = 2.0f;
    float damageUpFactor = 6.0f;
    float critRateUpFactor = 10.0f;

    // The steps the current level gave.
    float DmgUp() const;
    float FireRateUp() const;
    float CritUp() const;
    // The steps the next level would give (the shop's preview).
    float DmgUpInfo() const;
    float FireRateUpInfo() const;
    float CritUpInfo() const;

    // Every purchase of a unit makes the next one dearer by buyingPriceUp times the level
    // (at least once).
    void InscreaseBuyingPrice();
    void LevelUp() {}

    // Stores the record as the `stat` of gun entry statId and writes the save document.
    void Save(int statId) override;
    // Overwrites the record from gun entry statId when that entry holds a stored copy.
    void Load(int statId) override;
    void UpgradeToMax(const Callback& onUpgrade) override;
    bool IsMaxLevel() const override;
    std::string ToJson() const override;
    // Reads a stored copy over the record; the picture stays the one this record has.
    std::vector<engine::JsonIssue> FromJson(std::string_view text);

    ENGINE_JSON_RECORD(id, thumb, numberOfBullets, poolKey, damage, damageMissRange, fireRate, minFireRate, critRate,
                       maxLevel, level, buyingPrice, upgradePrice, fireRateUp, dmgUp, critRateUp, buyingPriceUp,
                       upgradePriceUp, fireRateUpFactor, damageUpFactor, critRateUpFactor)

protected:
    void UpgradeCore() override;
};

}  // namespace Corvane::Brasswing

#pragma once

#include "data/Stat.h"

#include <string>

namespace Corvane::Brasswing {

// Stats of one enemy kind at the first level. Enemies grow with the level being played
// (the save data's current level id), never by purchase, so the record is never saved.
// The editor operations step a preview level for tuning and are not used in play.
class EnemyStatSO : public Stat {
public:
    using Stat::Upgrade;

    float hp = 0.0f;
    float damage = 0.0f;
    float damageMissRange = 0.5f;
    float moveSpeed = 0.0f;
    float attackSpeed = 0.8f;
    float minAttackSpeed = 0.0f;
    int editorMaxLevel = 0;
    int editorLevel = 0;
    int coinBonusMultier = 1;
    float hpUpRate = 0.0f;
    float damageUp = 0.0f;
    float attackSpeedUp = 0.0f;
    float hpUpFactor = 2.0f;
    float damageUpFactor = 2.0f;
    float attackSpeedUpFactor = 25.0f;

    // Values at the current level id L: the base plus the steps of levels 0 .. L.
    float RealHp() const;
    // Loses a fresh random share in [0, damageMissRange] on every read.
    float RealDamage() const;
    // Between minAttackSpeed and the authored attackSpeed, whatever the steps say.
    float RealAttackSpeed() const;

    // The preview values at editorLevel, without random loss or clamp.
    float RealHpEditor() const;
    float RealDamageEditor() const;
    float RealAttackSpeedEditor() const;

    // Steps the preview one level; the callbacks are not called and nothing is saved.
    void Upgrade(const Callback& success, const Callback& failed) override;
    void UpgradeToMax(const Callback& onUpgrade) override;
    bool IsMaxLevel() const override;
    std::string ToJson() const override;

    ENGINE_JSON_RECORD(id, thumb, hp, damage, damageMissRange, moveSpeed, attackSpeed, minAttackSpeed, editorMaxLevel,
                       editorLevel, coinBonusMultier, hpUpRate, damageUp, attackSpeedUp, hpUpFactor, damageUpFactor,
                       attackSpeedUpFactor)

protected:
    void UpgradeCore() override;

private:
    void RememberStartingValues();
    void RestoreStartingValues();
    static int CurrentLevelId();

    float m_staringHp = 0.0f;
    float m_staringAttackSpeed = 0.0f;
    float m_staringDamage = 0.0f;
};

}  // namespace Corvane::Brasswing

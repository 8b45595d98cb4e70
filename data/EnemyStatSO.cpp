/*
 * Works out an enemy's hit points, damage and attack interval by adding the level steps from
 * StatFormula::LevelSum to base values. The getters used in play take the level id from the save
 * data on each call and leave the record unchanged, while the preview upgrade writes the grown
 * values into the record itself. The preview therefore depends on the starting values being
 * remembered before its first step, because each later step goes back to them.
 */
#include "data/EnemyStatSO.h"

#include "data/StatFormula.h"
#include "data/UserDataHandler.h"
#include "engine/core/Random.h"

namespace Corvane::Brasswing {

float EnemyStatSO::RealHp() const { return hp + StatFormula::LevelSum(hpUpRate, hpUpFactor, CurrentLevelId()); }

float EnemyStatSO::RealDamage() const {
    const float full = damage + StatFormula::LevelSum(damageUp, damageUpFactor, CurrentLevelId());
    // With a full damage of 10 and a draw of 0.2 the result is 10 - 10 * 0.2 = 8. A caller that
    // needs one figure for a hit must keep it, since a second read draws again.
    const float miss = engine::Random::Range(0.0f, damageMissRange);
    return full - full * miss;
}

float EnemyStatSO::RealAttackSpeed() const {
    const float interval = attackSpeed + StatFormula::LevelSum(attackSpeedUp, attackSpeedUpFactor, CurrentLevelId());
    // An interval of 0.8 with a step sum of -0.3 gives 0.5, while a positive sum is cut back to
    // 0.8. The lower bound is tested first, so it wins if the two bounds are ever authored the
    // wrong way round.
    if (interval < minAttackSpeed) return minAttackSpeed;
    if (interval > attackSpeed) return attackSpeed;
    return interval;
}

float EnemyStatSO::RealHpEditor() const { return hp + StatFormula::LevelSum(hpUpRate, hpUpFactor, editorLevel - 1); }

float EnemyStatSO::RealDamageEditor() const {
    return damage + StatFormula::LevelSum(damageUp, damageUpFactor, editorLevel - 1);
}

float EnemyStatSO::RealAttackSpeedEditor() const {
    return attackSpeed + StatFormula::LevelSum(attackSpeedUp, attackSpeedUpFactor, editorLevel - 1);
}

void EnemyStatSO::Upgrade(const Callback& success, const Callback& failed) {
    (void)success;
    (void)failed;
    if (editorLevel <= 0) RememberStartingValues();
    UpgradeCore();
}

// Only a record still at preview level 0 holds its real starting values; remembering the
// previewed ones would make every later preview grow from an already grown base.
void EnemyStatSO::UpgradeToMax(const Callback& onUpgrade) {
    if (editorLevel <= 0) RememberStartingValues();
    while (!IsMaxLevel()) {
        RestoreStartingValues();
        UpgradeCore();
        Call(onUpgrade);
    }
}

bool EnemyStatSO::IsMaxLevel() const { return editorLevel >= editorMaxLevel; }

void EnemyStatSO::UpgradeCore() {
    // LevelSum covers the steps of all levels up to lastLevel, so it must be added to the starting
    // values; on already grown ones the earlier steps would count twice.
    RestoreStartingValues();
    editorLevel += 1;
    // Preview levels count from 1 and level ids from 0: the first step sets editorLevel to 1 and
    // sums up to id 0, the same steps as play on the first level.
    const int lastLevel = editorLevel - 1;
    hp = m_staringHp + StatFormula::LevelSum(hpUpRate, hpUpFactor, lastLevel);
    damage = m_staringDamage + StatFormula::LevelSum(damageUp, damageUpFactor, lastLevel);
    attackSpeed = m_staringAttackSpeed + StatFormula::LevelSum(attackSpeedUp, attackSpeedUpFactor, lastLevel);
    if (attackSpeed < minAttackSpeed) attackSpeed = minAttackSpeed;
}

// Enemies grow with the level being played; without save data that is the first level.
int EnemyStatSO::CurrentLevelId() {
    const UserDataHandler* saveData = UserDataHandler::Ins();
    return saveData != nullptr ? saveData->curLevelId : 0;
}

void EnemyStatSO::RememberStartingValues() {
    m_staringHp = hp;
    m_staringDamage = damage;
    m_staringAttackSpeed = attackSpeed;
}

void EnemyStatSO::RestoreStartingValues() {
    hp = m_staringHp;
    damage = m_staringDamage;
    attackSpeed = m_staringAttackSpeed;
}

std::string EnemyStatSO::ToJson() const { return engine::JsonRecord::Write(*this); }

}  // namespace Corvane::Brasswing

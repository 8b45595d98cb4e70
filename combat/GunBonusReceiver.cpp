/*
 * Caches a gun's skill bonuses and booster flags and combines them with the gun's stats when a
 * damage or fire rate is asked for. UpdateSkillBoosterBonus fills the cache; it runs on
 * SKILL_BOOSTER_UPDATE while the component is enabled, and the gun calls it after loading its
 * stats. The getters trust the cache, so a booster that starts or ends without that event goes
 * unnoticed until the next refresh.
 */
#include "combat/GunBonusReceiver.h"

#include "combat/GunController.h"
#include "data/DataGroup.h"
#include "data/PassiveSkillType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionCallback;
using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

namespace {

// Without a catalog the bonus is 0, which leaves the gun's own numbers unchanged.
float SkillBonus(PassiveSkillType type, float value) {
    const DataGroup* catalog = DataGroup::Ins();
    return catalog != nullptr ? catalog->GetSkillBonus(type, value) : 0.0f;
}

}  // namespace

void GunBonusReceiver::Awake() { m_gunCtr = gameObject()->GetComponent<GunController>(); }

void GunBonusReceiver::OnEnable() { RegisterEvents(); }

void GunBonusReceiver::OnDisable() { UnregisterEvents(); }

void GunBonusReceiver::UpdateSkillBoosterBonus() {
    const GunController* gun = m_gunCtr.Get();
    const GunStatSO* stat = gun != nullptr ? gun->Stat() : nullptr;
    m_dmgBonusFromSkill = stat != nullptr ? SkillBonus(PassiveSkillType::GUN_DAMAGE_UP, stat->damage) : 0.0f;
    // Reads the critical damage the gun worked out when it loaded its stats, so that load has to
    // come before this call.
    m_critDmgBonusFromSkill = gun != nullptr ? SkillBonus(PassiveSkillType::CRIT_DAMAGE_UP, gun->CritDamage()) : 0.0f;
    const IGunBoosters* boosters = Boosters();
    m_isDoubleDmgBoosterActitve = boosters != nullptr && boosters->IsDoubleGunDamageActive();
    m_isDoubleFRBoosterActitve = boosters != nullptr && boosters->IsDoubleGunFireRateActive();
}

float GunBonusReceiver::GetRealNormalDamage() const {
    const GunController* gun = m_gunCtr.Get();
    const GunStatSO* stat = gun != nullptr ? gun->Stat() : nullptr;
    if (stat == nullptr) return 0.0f;
    // The booster doubles the stat damage only, and the skill bonus is added afterwards: damage 10
    // with a bonus of 3 gives 23 before the roll, not 26.
    const float base = m_isDoubleDmgBoosterActitve ? stat->damage * 2.0f : stat->damage;
    return WithMissRoll(base + m_dmgBonusFromSkill, stat->damageMissRange);
}

float GunBonusReceiver::GetRealCritDamage() const {
    const GunController* gun = m_gunCtr.Get();
    const GunStatSO* stat = gun != nullptr ? gun->Stat() : nullptr;
    if (stat == nullptr) return 0.0f;
    const float base = m_isDoubleDmgBoosterActitve ? gun->CritDamage() * 2.0f : gun->CritDamage();
    // A critical hit gets both skill bonuses: critical damage 20 with bonuses of 4 and 3 gives 27
    // before the roll.
    return WithMissRoll(base + m_critDmgBonusFromSkill + m_dmgBonusFromSkill, stat->damageMissRange);
}

float GunBonusReceiver::GetRealFireRate() const {
    const GunController* gun = m_gunCtr.Get();
    const GunStatSO* stat = gun != nullptr ? gun->Stat() : nullptr;
    if (stat == nullptr) return 0.0f;
    return m_isDoubleFRBoosterActitve ? stat->fireRate * 0.5f : stat->fireRate;
}

void GunBonusReceiver::RegisterEvents() {
    // Kept in a member so that UnregisterEvents can hand back the same callback.
    m_OnSkillBoosterUpdate = ActionCallback::Bind<&GunBonusReceiver::OnSkillBoosterUpdate>(this);
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

void GunBonusReceiver::UnregisterEvents() {
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

// Takes a random share between 0 and missRange off the damage: 50 with a range of 0.2 ends up
// between 40 and 50.
float GunBonusReceiver::WithMissRoll(float damage, float missRange) {
    const float miss = engine::Random::Range(0.0f, missRange);
    return damage - miss * damage;
}

void GunBonusReceiver::OnSkillBoosterUpdate(const std::any&) { UpdateSkillBoosterBonus(); }

}  // namespace Corvane::Brasswing

#pragma once

#include "combat/CombatSeams.h"
#include "combat/IGunBoosters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Installed.h"

#include <any>

namespace Corvane::Brasswing {

class GunController;

// The passive-skill and booster bonuses of one gun, on the gun object beside its
// GunController. Skill bonuses are flat amounts read from the catalog; boosters come from
// the installed IGunBoosters and count as inactive while none is installed.
class GunBonusReceiver : public engine::Behaviour, public ActionEventDispatcher::IActionEventDispatcher {
public:
    template <typename Boosters>
    static void InstallBoosters(Boosters* boosters) {
        CombatSeams::GunBoosters().Install(boosters);
    }
    static const IGunBoosters* Boosters() { return CombatSeams::GunBoosters().Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Re-reads the skill bonuses and the booster flags.
    void UpdateSkillBoosterBonus();
    // One roll of the miss reduction over the normal (or critical) damage with every bonus.
    float GetRealNormalDamage() const;
    float GetRealCritDamage() const;
    // Seconds between burst starts; halved while the double-fire-rate booster runs.
    float GetRealFireRate() const;

    void RegisterEvents() override;
    void UnregisterEvents() override;

    float DmgBonusFromSkill() const { return m_dmgBonusFromSkill; }
    float CritDmgBonusFromSkill() const { return m_critDmgBonusFromSkill; }
    bool IsDoubleDmgBoosterActive() const { return m_isDoubleDmgBoosterActitve; }
    bool IsDoubleFRBoosterActive() const { return m_isDoubleFRBoosterActitve; }

private:
    static float WithMissRoll(float damage, float missRange);
    void OnSkillBoosterUpdate(const std::any& param);

    float m_dmgBonusFromSkill = 0.0f;
    float m_critDmgBonusFromSkill = 0.0f;
    bool m_isDoubleDmgBoosterActitve = false;
    bool m_isDoubleFRBoosterActitve = false;
    engine::Ref<GunController> m_gunCtr;
    ActionEventDispatcher::ActionCallback m_OnSkillBoosterUpdate;
};

}  // namespace Corvane::Brasswing

/*
 * Mirrors the freeze and slow skills in two flags that Enemy reads while updating. SetupSkill
 * hooks the flag setters to each controller's start and stop events, then copies the present
 * state.
 */
#include "combat/EnemySkillAffected.h"

#include "combat/CombatSeams.h"

namespace Corvane::Brasswing {

void EnemySkillAffected::SetupSkill() {
    ISkillController* freeze = CombatSeams::SkillController(SkillCollectedType::FreezeAllEnemy);
    ISkillController* slow = CombatSeams::SkillController(SkillCollectedType::ReduceHaftMovement);
    if (freeze != nullptr) {
        Attach(*freeze, engine::Action<>::Bind<&EnemySkillAffected::Freeze>(this),
               engine::Action<>::Bind<&EnemySkillAffected::Unfreeze>(this));
    }
    if (slow != nullptr) {
        Attach(*slow, engine::Action<>::Bind<&EnemySkillAffected::MovingReduced>(this),
               engine::Action<>::Bind<&EnemySkillAffected::BackToNormalMoving>(this));
    }
    // Assigned even without a controller, which clears a flag left from an earlier release.
    m_isFreezing = freeze != nullptr && freeze->IsTriggered();
    m_isMovementReduced = slow != nullptr && slow->IsTriggered();
}

void EnemySkillAffected::Attach(ISkillController& controller, const engine::Action<>& onTrigger,
                                const engine::Action<>& onStop) {
    // Removing before adding keeps one registration, since Enemy::Init repeats SetupSkill at each
    // release.
    controller.OnTrigger().RemoveListener(onTrigger);
    controller.OnTrigger().AddListener(onTrigger);
    controller.OnStop().RemoveListener(onStop);
    controller.OnStop().AddListener(onStop);
}

}  // namespace Corvane::Brasswing

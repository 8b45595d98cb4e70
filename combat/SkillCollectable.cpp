/*
 * Hands out random skills as soon as it is initialised and announces the change after a delay.
 */
#include "combat/SkillCollectable.h"

#include "combat/CombatSeams.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/Helper.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

SkillCollectable::SkillCollectable() {
    // Invoke finds the delayed call by this text, so both strings must stay the same.
    RegisterOperation("UpdateSkillCollected", [this] { UpdateSkillCollected(); });
}

void SkillCollectable::Init(int bonusMultier) {
    Collectable::Init(bonusMultier);
    Trigger();
}

void SkillCollectable::TriggerHandle() {
    // A bonus of 3 means three separate draws of one skill each. Without an installed store
    // nothing is added, yet the update is still posted.
    for (int skill = 0; skill < m_bonus; ++skill) {
        const SkillCollectedType type = Helper::GetRandomEnum<SkillCollectedType>();
        if (ICollectedSkills* skills = CombatSeams::CollectedSkills().Get()) skills->AddSkill(type, 1);
    }
    // Delayed calls keep running while the object sits inactive in its pool.
    Invoke("UpdateSkillCollected", kSkillBarDelay);
}

void SkillCollectable::UpdateSkillCollected() {
    ActionManagerExtension::PostActionEvent(this, GameplayAction::SKILL_COLLECTED_UPDATE);
}

}  // namespace Corvane::Brasswing

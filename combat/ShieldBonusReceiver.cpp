#include "combat/ShieldBonusReceiver.h"

#include "combat/CombatSeams.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

ShieldBonusReceiver::ShieldBonusReceiver()
    : m_OnSkillBoosterUpdate([this](const std::any&) { UpdateSkillBoosterBonus(); }) {}

void ShieldBonusReceiver::UpdateSkillBoosterBonus() {
    m_isInvincibleShieldActived = CombatSeams::IsInvincibleShieldActive();
}

// Read once now as well: a booster that was already running when the level's shield was
// made posts no update for it.
void ShieldBonusReceiver::OnEnable() {
    UpdateSkillBoosterBonus();
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

void ShieldBonusReceiver::OnDisable() {
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

}  // namespace Corvane::Brasswing

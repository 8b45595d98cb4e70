/*
 * Keeps a copy of the double-coin state that GetBonusMultier reads, refreshed by
 * SKILL_BOOSTER_UPDATE while enabled and by Enemy::Init at each release.
 */
#include "combat/EnemyBonusReceiver.h"

#include "combat/CombatSeams.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

EnemyBonusReceiver::EnemyBonusReceiver()
    : m_OnSkillBoosterUpdate([this](const std::any&) { UpdateSkillBoosterBonus(); }) {}

void EnemyBonusReceiver::UpdateSkillBoosterBonus() { m_isX2CoinBoosterActive = CombatSeams::IsDoubleEnemyCoinActive(); }

void EnemyBonusReceiver::OnEnable() {
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

void EnemyBonusReceiver::OnDisable() {
    // Removal passes the same stored callback that OnEnable registered, whose lambda holds this
    // object's pointer.
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE, m_OnSkillBoosterUpdate);
}

}  // namespace Corvane::Brasswing

/*
 * Spawns a pooled effect at the object's position whenever SHIELD_HITTED is posted. It listens
 * only between OnEnable and OnDisable, and the event's payload is ignored.
 */
#include "combat/ShieldVisual.h"

#include "engine/core/Transform.h"
#include "framework/ActionManagerExtension.h"
#include "framework/GameplayAction.h"
#include "framework/PoolersManager.h"

namespace Corvane::Brasswing {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

ShieldVisual::ShieldVisual() : m_OnTakeDamage([this](const std::any&) { SpawnHitVfx(); }) {}

void ShieldVisual::OnEnable() {
    ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnTakeDamage);
}

void ShieldVisual::OnDisable() {
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SHIELD_HITTED, m_OnTakeDamage);
}

void ShieldVisual::SpawnHitVfx() {
    // Without a pool manager or a pool key the hit simply shows no effect.
    if (auto* pools = Vessik::PoolersManager::Ins(); pools != nullptr && !m_getHitVfx.empty())
        pools->Spawn(Vessik::PoolerTarget::NONE, m_getHitVfx, transform()->position());
}

}  // namespace Corvane::Brasswing

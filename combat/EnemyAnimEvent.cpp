/*
 * Turns named animation events into calls on the enemy above this object and its weapon. The
 * constructor registers the names, and Awake finds both targets.
 */
#include "combat/EnemyAnimEvent.h"

#include "combat/Enemy.h"
#include "combat/EnemyWeapon.h"
#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

EnemyAnimEvent::EnemyAnimEvent() {
    RegisterOperation("MoveTrigger", [this] { MoveTrigger(); });
    RegisterOperation("DealWeaponDamage", [this] { DealWeaponDamage(); });
}

void EnemyAnimEvent::Awake() {
    m_enemy = gameObject()->GetComponentInParent<Enemy>();
    // The search starts at the enemy's object, so the weapon need not sit below this one.
    m_weapon = m_enemy != nullptr ? m_enemy->gameObject()->GetComponentInChildren<EnemyWeapon>(true) : nullptr;
}

void EnemyAnimEvent::MoveTrigger() {
    if (m_enemy != nullptr) m_enemy->SetCanMove(true);
}

void EnemyAnimEvent::DealWeaponDamage() {
    if (m_enemy != nullptr && m_weapon != nullptr) m_weapon->DealDamage(m_enemy);
}

}  // namespace Corvane::Brasswing

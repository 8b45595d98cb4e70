/*
 * Looks for a shield in a circle around the weapon and passes the enemy's real damage on to it.
 */
#include "combat/EnemyWeapon.h"

#include "combat/Enemy.h"
#include "combat/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Corvane::Brasswing {

engine::Collider2D* EnemyWeapon::FindShield() const {
    const engine::Vector3 position = transform()->position();
    return engine::Physics2D::OverlapCircle({position.x, position.y}, searchRadius, shieldLayer);
}

bool EnemyWeapon::HitShield(Enemy* enemy) const {
    if (enemy == nullptr || enemy->CurStat() == nullptr) return false;
    engine::Collider2D* shield = FindShield();
    if (shield == nullptr) return false;
    // A shield without an IDamageable still counts as hit: it takes no damage, yet the method
    // returns true.
    if (auto* damageable = shield->gameObject()->GetComponent<IDamageable>())
        damageable->TakeDamage(enemy->CurStat()->RealDamage());
    return true;
}

}  // namespace Corvane::Brasswing

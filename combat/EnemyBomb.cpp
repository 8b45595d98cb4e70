#include "combat/EnemyBomb.h"

#include "combat/Enemy.h"
#include "engine/core/Transform.h"
#include "framework/PoolersManager.h"

namespace Corvane::Brasswing {

void EnemyBomb::DealDamage(Enemy* enemy) {
    if (!HitShield(enemy)) return;
    // Taken before the carrier dies: the carrier's death deactivates this weapon too.
    const engine::Vector3 blastPoint = transform()->position();
    enemy->Dead();
    if (auto* pools = Vessik::PoolersManager::Ins())
        pools->Spawn(Vessik::PoolerTarget::NONE, m_explosionVfxPool, blastPoint);
}

}  // namespace Corvane::Brasswing

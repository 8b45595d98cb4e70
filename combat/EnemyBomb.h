#pragma once

#include "combat/EnemyWeapon.h"

#include <string>

namespace Corvane::Brasswing {

// A bomb carried to the shield: it hits once and takes its carrier with it. Without a
// shield in reach it does nothing and the carrier lives on.
class EnemyBomb : public EnemyWeapon {
public:
    void SetExplosionVfxPool(std::string poolKey) { m_explosionVfxPool = std::move(poolKey); }
    const std::string& ExplosionVfxPool() const { return m_explosionVfxPool; }

    void DealDamage(Enemy* enemy) override;

private:
    std::string m_explosionVfxPool;
};

}  // namespace Corvane::Brasswing

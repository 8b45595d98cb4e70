#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Collider2D;
}

namespace Corvane::Brasswing {

class Enemy;

// What an enemy hits the shield with, run by the attack animation at the moment of
// impact. The base weapon deals nothing.
class EnemyWeapon : public engine::Behaviour {
public:
    // The layers the shield is on, and how far from the weapon it may stand.
    int shieldLayer = 0;
    float searchRadius = 0.0f;

    virtual void DealDamage(Enemy* enemy) { (void)enemy; }

protected:
    // The first shield collider within reach; null when none is.
    engine::Collider2D* FindShield() const;
    // Hits the shield with the enemy's damage; false (nothing done) when the enemy, its
    // stat or a shield in reach is missing.
    bool HitShield(Enemy* enemy) const;
};

}  // namespace Corvane::Brasswing

#pragma once

#include "combat/EnemyWeapon.h"

namespace Corvane::Brasswing {

// A club or claws: hits the shield in reach once per swing.
class EnemyMeleeWeapon : public EnemyWeapon {
public:
    void DealDamage(Enemy* enemy) override;
};

}  // namespace Corvane::Brasswing

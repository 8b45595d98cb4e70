#pragma once

#include "skills/SkillCollectedSO.h"

#include <string>

namespace Corvane::Brasswing {

// A skill that rains projectiles on the enemies: how many per trigger (also the most
// distinct targets), the damage of each, the fraction of it a projectile may lose (0.1:
// up to 10 %), and the pool that gives the projectiles.
struct RainOfBulletSO : SkillCollectedSO {
    int numberOfBullet = 0;
    int damage = 0;
    float damageMissRange = 0.0f;
    std::string bulletPoolKey;
};

}  // namespace Corvane::Brasswing

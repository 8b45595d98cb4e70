#pragma once

#include "engine/core/GameObject.h"
#include "prefabs/UnitAssets.h"

namespace Corvane::Brasswing {

// Templates of the units' bullets and of the hit and muzzle effects, named after their
// pool keys. Bullets and effects end themselves after their authored lifetime, which
// returns them to their pools.
class BulletPrefabs {
public:
    static void BuildBullet(engine::GameObject& root, const UnitAssets::Bullet& bullet);
    static void BuildEffect(engine::GameObject& root, const UnitAssets::Effect& effect);
    // Registers one template per authored bullet and effect.
    static void Register(const UnitAssets& assets);
};

}  // namespace Corvane::Brasswing

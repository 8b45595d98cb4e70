#pragma once

#include "engine/core/GameObject.h"
#include "skills/CollectedSkillAssets.h"

namespace Corvane::Brasswing {

// Templates of the rain skills' projectiles, named after their pool keys: a fireball or a
// missile with its picture, a trigger circle (missiles also a steerable physics body), its
// speed range and hit effect, and an end after its lifetime for one that never arrives.
class SkillBulletPrefabs {
public:
    static void Build(engine::GameObject& root, const CollectedSkillAssets::Bullet& bullet);
    // Registers one template per authored projectile.
    static void Register(const CollectedSkillAssets& assets);
};

}  // namespace Corvane::Brasswing

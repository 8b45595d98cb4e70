#pragma once

#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

// Bullets and effects of a still picture of the battle, until combat has its own.
class EffectPrefabs {
public:
    // A bullet picture at (x, y) flying right and looping back to the battle slots.
    static engine::GameObject* BuildBullet(const char* sprite, float x, float y);
    // A hit, a death puff, a dropped coin and an explosion, each at one spot of the lanes.
    static void BuildBattleEffects();
};

}  // namespace Corvane::Brasswing

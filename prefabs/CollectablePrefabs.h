#pragma once

#include "combat/CombatAssets.h"
#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

// The three kinds of drop (coins, a chest, skills), each a pooled object collected the
// moment it is taken from its pool.
class CollectablePrefabs {
public:
    static void Build(engine::GameObject& root, const CombatAssets::Collectable& collectable);
    // Registers a template per authored collectable under its pool key.
    static void Register(const CombatAssets& assets);
};

}  // namespace Corvane::Brasswing

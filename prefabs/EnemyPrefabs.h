#pragma once

#include "combat/CombatAssets.h"
#include "data/CatalogAssets.h"
#include "data/EnemyStatSO.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace Corvane::Brasswing {

// The six enemy kinds, and the pictures of scenes that show enemies without
// fighting.
class EnemyPrefabs {
public:
    // A fighting enemy: tagged and layered as an enemy, a kinematic body, the enemy
    // animations, its stat, drop table, probe, weapon and health bar as authored.
    static void BuildEnemy(engine::GameObject& root, const CombatAssets::Enemy& settings,
                           std::shared_ptr<EnemyStatSO> stat, const CombatAssets& assets);
    // Registers a template per authored enemy that has a stat record, under its id.
    static void RegisterEnemies(const CombatAssets& assets, const CatalogAssets& catalog);
    // An enemy of a still picture of the battle: picture `kind` on `lane` at x, walking
    // left at `speed` and looping back, with its health bar filled to `health` (0 to 1).
    static engine::GameObject* BuildPictured(const char* kind, int lane, float x, float speed, float health);
};

}  // namespace Corvane::Brasswing

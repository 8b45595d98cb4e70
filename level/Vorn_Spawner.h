#pragma once

#include "engine/core/Vector2.h"
#include "level/Vorn_EnemySet.h"
#include "level/Vorn_SpawnerType.h"

#include <memory>
#include <string>

namespace Corvane::Vornhold {

// One authored step of a wave: a single enemy, a timed bundle of enemies, or a pause.
class Vorn_Spawner {
public:
    Vorn_SpawnerType type = Vorn_SpawnerType::SINGLE;
    // The enemy's pool key when randomEnemy is false.
    std::string enemyPoolKey;
    // The weighted set picked from when randomEnemy is true.
    std::shared_ptr<Vorn_EnemySet> enemySet;
    bool randomEnemy = false;
    // Number of enemies of a BUNDLE.
    int totalEnemy = 0;
    bool randomTime = false;
    float timeSpawn = 0.0f;
    // x = lower, y = upper bound of a random spawn time, both included.
    engine::Vector2 timeRange;
    // Authored only: every enemy is released as a non-boss.
    bool isBoss = false;

    // The spawn time, drawn afresh from timeRange at every call when randomTime is set.
    float GetTimeSpawn() const;
    // The pool key of the next enemy this spawner releases.
    std::string GetEnemyPoolKey() const;
};

}  // namespace Corvane::Vornhold

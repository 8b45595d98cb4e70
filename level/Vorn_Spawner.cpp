/*
 * Resolves a spawner's fixed or random settings at each call; a random pick without a set yields
 * an empty key.
 */
#include "level/Vorn_Spawner.h"

#include "engine/core/Random.h"

namespace Corvane::Vornhold {

float Vorn_Spawner::GetTimeSpawn() const {
    return randomTime ? engine::Random::Range(timeRange.x, timeRange.y) : timeSpawn;
}

std::string Vorn_Spawner::GetEnemyPoolKey() const {
    if (!randomEnemy) return enemyPoolKey;
    return enemySet ? enemySet->GetEnemy() : std::string{};
}

}  // namespace Corvane::Vornhold

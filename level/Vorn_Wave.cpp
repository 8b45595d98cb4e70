#include "level/Vorn_Wave.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Corvane::Vornhold {

void Vorn_Wave::ResetCounters() {
    enemyKilled = 0;
    // Summed wide: bundles may each hold up to INT_MAX, and a wrapped total would read as a
    // wave that releases no enemy.
    std::int64_t total = 0;
    for (const Vorn_Spawner& spawner : spawners) {
        if (spawner.type == Vorn_SpawnerType::SINGLE)
            total += 1;
        else if (spawner.type == Vorn_SpawnerType::BUNDLE)
            total += std::max(spawner.totalEnemy, 0);
    }
    totalEnemy = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace Corvane::Vornhold

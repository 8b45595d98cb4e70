#include "level/Vorn_Wave.h"

namespace Corvane::Vornhold {

void Vorn_Wave::ResetCounters() {
    totalEnemy = 0;
    enemyKilled = 0;
    for (const Vorn_Spawner& spawner : spawners) {
        if (spawner.type == Vorn_SpawnerType::SINGLE)
            totalEnemy += 1;
        else if (spawner.type == Vorn_SpawnerType::BUNDLE)
            totalEnemy += spawner.totalEnemy;
    }
}

}  // namespace Corvane::Vornhold

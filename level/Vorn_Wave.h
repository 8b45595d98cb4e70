#pragma once

#include "level/Vorn_Spawner.h"

#include <vector>

namespace Corvane::Vornhold {

// An authored wave: its spawners in order. The two counters are run-time state kept in
// the shared asset, so they only mean something for the wave that is running.
class Vorn_Wave {
public:
    std::vector<Vorn_Spawner> spawners;
    int totalEnemy = 0;
    int enemyKilled = 0;

    // totalEnemy := 1 per SINGLE plus totalEnemy per BUNDLE (negative bundles count 0, a
    // total past INT_MAX counts INT_MAX); enemyKilled := 0.
    void ResetCounters();
};

}  // namespace Corvane::Vornhold

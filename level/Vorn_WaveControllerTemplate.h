#pragma once

#include "engine/core/Vector3.h"
#include "level/Vorn_Wave.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Vornhold {

class Vorn_WaveController;

// The authored form of a level's wave controller: what a live controller starts with.
// The waves are shared with every live copy, counters included.
class Vorn_WaveControllerTemplate {
public:
    std::string name;
    std::vector<std::shared_ptr<Vorn_Wave>> waves;
    engine::Vector3 spawnPosition;
    bool spawnAtTransform = true;
    engine::Vector3 randomSpawnPos;

    // A live controller starts at the first wave.
    int CurrentWaveIndex() const { return 0; }
    int WaveCount() const { return static_cast<int>(waves.size()); }

    // Creates a live controller on a new root object at the given position, with the
    // authored fields set before it wakes.
    Vorn_WaveController* Instantiate(engine::Vector3 position = {}) const;
};

}  // namespace Corvane::Vornhold

#pragma once

#include "engine/storage/JsonRecord.h"

#include <string>

namespace Corvane::Brasswing {

// One entry of a drop table: the pool of the collectable and its relative weight.
struct CollectableItem {
    std::string poolKey;
    float spawnRate = 0.0f;

    ENGINE_JSON_RECORD(poolKey, spawnRate)
};

}  // namespace Corvane::Brasswing

#pragma once

#include <string>

namespace Corvane::Vornhold {

// One entry of a weighted enemy set: a pool key and how often it is picked.
struct Vorn_EnemyWeighted {
    std::string enemyPoolKey;
    int weight = 0;
};

}  // namespace Corvane::Vornhold

#pragma once

#include "level/Vorn_EnemyWeighted.h"

#include <string>
#include <vector>

namespace Corvane::Vornhold {

// An authored pool of enemy kinds with weights, shared by every spawner that names it.
// totalWeight is stored with the set: the pick uses it as authored, so a total above the
// real sum hands the surplus to the heaviest entry.
class Vorn_EnemySet {
public:
    std::vector<Vorn_EnemyWeighted> enemies;
    int totalWeight = 0;

    // Authoring step: totalWeight := the sum of all weights.
    void UpdateTotalWeight();

    // A weighted pick of a pool key; empty when the set holds no entry.
    std::string GetEnemy() const;
    // The pick for a given roll in [0, totalWeight): entries are walked from the lightest
    // up, each taking as many rolls as its weight.
    std::string GetEnemy(int roll) const;
};

}  // namespace Corvane::Vornhold

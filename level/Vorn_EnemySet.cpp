/*
 * Splits a pick in two: one overload draws the roll, the other turns it into a key with no chance
 * involved, so the same roll gives the same entry.
 */
#include "level/Vorn_EnemySet.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Corvane::Vornhold {

void Vorn_EnemySet::UpdateTotalWeight() {
    totalWeight = 0;
    for (const Vorn_EnemyWeighted& entry : enemies) totalWeight += entry.weight;
}

std::string Vorn_EnemySet::GetEnemy() const {
    const int roll = totalWeight > 0 ? engine::Random::Range(0, totalWeight) : 0;
    return GetEnemy(roll);
}

std::string Vorn_EnemySet::GetEnemy(int roll) const {
    if (enemies.empty()) return {};
    // Sorts a copy, which leaves the authored order alone; entries of equal weight keep that
    // order.
    std::vector<Vorn_EnemyWeighted> sorted = enemies;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Vorn_EnemyWeighted& a, const Vorn_EnemyWeighted& b) { return a.weight < b.weight; });
    // With weights 1, 3 and 6, a roll of 5 drops to 4, then to 1, and 1 < 6 picks the third entry.
    for (const Vorn_EnemyWeighted& entry : sorted) {
        if (roll < entry.weight) return entry.enemyPoolKey;
        roll -= entry.weight;
    }
    return sorted.back().enemyPoolKey;
}

}  // namespace Corvane::Vornhold

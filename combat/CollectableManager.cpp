/*
 * Turns an enemy's drop table into one pooled collectable. Awake copies the weights,
 * SpawnCollectable draws a number between 0 and their sum, and PickIndex maps it to an item whose
 * pool supplies the drop. The table has to be set before the object wakes; with no weights copied,
 * item 0 is taken.
 */
#include "combat/CollectableManager.h"

#include "combat/Collectable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/PoolersManager.h"

#include <numeric>

namespace Corvane::Brasswing {

void CollectableManager::Awake() {
    m_spawnRates.clear();
    if (m_dataSO == nullptr) return;
    for (const CollectableItem& item : m_dataSO->collectableItems) m_spawnRates.push_back(item.spawnRate);
}

void CollectableManager::SpawnCollectable(engine::Vector3 position, int bonusMultier) {
    if (m_dataSO == nullptr || m_dataSO->collectableItems.empty()) return;
    const float total = std::accumulate(m_spawnRates.begin(), m_spawnRates.end(), 0.0f);
    int index = m_spawnRates.empty() ? 0 : PickIndex(m_spawnRates, engine::Random::Range(0.0f, total));
    // The weights are copied when the enemy is created; a table changed since falls back to
    // its first item rather than reading past its end.
    if (index >= static_cast<int>(m_dataSO->collectableItems.size())) index = 0;
    Vessik::PoolersManager* pools = Vessik::PoolersManager::Ins();
    if (pools == nullptr) return;
    const CollectableItem& item = m_dataSO->collectableItems[static_cast<std::size_t>(index)];
    engine::GameObject* drop = pools->Spawn(Vessik::PoolerTarget::NONE, item.poolKey, position);
    if (drop == nullptr) return;
    if (auto* collectable = drop->GetComponent<Collectable>()) collectable->Init(bonusMultier);
}

int CollectableManager::PickIndex(const std::vector<float>& weights, float r) {
    float before = 0.0f;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        const float after = before + weights[index];
        // Weights 1, 0 and 3 give the ranges [0, 1), an empty one and [1, 4), so r = 1 passes over
        // the zero weight and picks item 2.
        if (before <= r && r < after) return static_cast<int>(index);
        before = after;
    }
    return 0;
}

}  // namespace Corvane::Brasswing

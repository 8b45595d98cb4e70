#pragma once

#include "combat/CollectableGroupSO.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// The enemy's drop: one collectable picked by weight from its drop table, taken from the
// pool and collected at once.
class CollectableManager : public engine::Behaviour {
public:
    void SetDataSO(std::shared_ptr<const CollectableGroupSO> dataSO) { m_dataSO = std::move(dataSO); }

    // Copies the weights of the drop table.
    void Awake() override;
    void SpawnCollectable(engine::Vector3 position, int bonusMultier);

    // The item whose weight range [a, b) holds r, where a and b are the running sums before
    // and after it; item 0 when none does (r at the total, or no weights at all).
    static int PickIndex(const std::vector<float>& weights, float r);

private:
    std::shared_ptr<const CollectableGroupSO> m_dataSO;
    std::vector<float> m_spawnRates;
};

}  // namespace Corvane::Brasswing

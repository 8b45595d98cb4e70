#pragma once

#include "combat/CollectableSO.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace Corvane::Brasswing {

// A drop, collected in the step it is created: Init computes the amount, Trigger grants it
// and sends the object back to its pool.
class Collectable : public engine::Behaviour {
public:
    void SetStat(std::shared_ptr<const CollectableSO> stat) { m_stat = std::move(stat); }
    int Bonus() const { return m_bonus; }
    int BonusMultier() const { return m_bonusMultier; }

    // Takes the multiplier and draws the amount from the stat's range.
    virtual void Init(int bonusMultier);
    // Grants the drop.
    virtual void TriggerHandle() {}
    // Grants and deactivates; without a stat nothing is granted and the object stays.
    virtual void Trigger();

protected:
    std::shared_ptr<const CollectableSO> m_stat;
    int m_bonus = 0;
    int m_bonusMultier = 0;
};

}  // namespace Corvane::Brasswing

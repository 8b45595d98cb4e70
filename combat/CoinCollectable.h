#pragma once

#include "combat/Collectable.h"

namespace Corvane::Brasswing {

// Coins: the drawn amount times the enemy's multiplier, plus the passive skill that raises
// enemy bonuses, credited through the save data's coin door.
class CoinCollectable : public Collectable {
public:
    void Init(int bonusMultier) override;
    void TriggerHandle() override;
};

}  // namespace Corvane::Brasswing

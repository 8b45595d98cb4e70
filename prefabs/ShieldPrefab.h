#pragma once

#include "combat/CombatAssets.h"
#include "combat/Shield.h"
#include "data/ShieldStatSO.h"
#include "engine/core/Vector3.h"

#include <memory>

namespace Corvane::Brasswing {

// The level's shield: its picture, a collider on the shield layer that enemy probes and
// weapons find, the booster receiver and the hit effect.
class ShieldPrefab {
public:
    static Shield* Build(std::shared_ptr<ShieldStatSO> stat, const CombatAssets& assets, engine::Vector3 position);
};

}  // namespace Corvane::Brasswing

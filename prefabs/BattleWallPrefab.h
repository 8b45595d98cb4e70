#pragma once

#include "combat/BattleWall.h"
#include "combat/CombatAssets.h"
#include "engine/core/Vector3.h"

namespace Corvane::Brasswing {

// The trigger behind the shield that loses the level when an enemy reaches it.
class BattleWallPrefab {
public:
    static BattleWall* Build(const CombatAssets& assets, engine::Vector3 position);
};

}  // namespace Corvane::Brasswing

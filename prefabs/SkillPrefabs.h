#pragma once

#include "skills/CollectedSkillAssets.h"
#include "skills/SkillCollectedManager.h"

namespace Corvane::Brasswing {

// The collected-skill manager of the data scene with its four controllers as children:
// the freeze, the two rains (with their scan centre and spawn points as child objects at
// the authored world positions) and the half movement.
class SkillPrefabs {
public:
    static SkillCollectedManager* Build(const CollectedSkillAssets& assets);
};

}  // namespace Corvane::Brasswing

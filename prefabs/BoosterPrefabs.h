#pragma once

#include "skills/BoosterAssets.h"
#include "skills/BoosterManager.h"

namespace Corvane::Brasswing {

// The booster manager with one controller per authored booster, each on its own child
// object, in file order. Built in the data scene after the save data, so the controllers'
// start-up evaluation reads the loaded save.
class BoosterPrefabs {
public:
    static BoosterManager* Build(const BoosterAssets& assets);
};

}  // namespace Corvane::Brasswing

#pragma once

#include "data/GunStatSO.h"

#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// The gun catalog. The index is the gun id; merging two units of id n gives id n + 1.
class GunShopSO {
public:
    std::vector<std::shared_ptr<GunStatSO>> gunStats;
};

}  // namespace Corvane::Brasswing

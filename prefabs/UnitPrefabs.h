#pragma once

#include "data/GunShopSO.h"
#include "data/GunStatSO.h"
#include "engine/core/GameObject.h"
#include "prefabs/UnitAssets.h"

#include <memory>
#include <string>

namespace Corvane::Brasswing {

// The unit templates, one per gun type, named after the gun's pool key: a chicken with its
// gun (muzzles, bullet and flash keys, recoil), its number, the animator with "Idle" and
// "Shoot", and the board's NodeItem beside the ChickenController.
class UnitPrefabs {
public:
    static void BuildUnit(engine::GameObject& root, int type, std::shared_ptr<GunStatSO> stat,
                          const UnitAssets& assets);
    // Registers the template of every gun of the catalog that units.json describes.
    static void Register(const GunShopSO& guns, std::shared_ptr<const UnitAssets> assets);
};

}  // namespace Corvane::Brasswing

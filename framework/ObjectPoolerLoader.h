#pragma once

#include "framework/ObjectPooler.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Corvane::Vessik {

// Reads the authored pooler assets (assets/pools.json):
//   {"objectPoolers": [{"id": "main", "target": "NONE",
//     "categories": [{"name": "Units", "id": "units"}],
//     "pools": [{"poolName": "Unit 00", "id": "unit_00", "templateObject": "unit_00",
//                "startingQuantity": 4, "category": "units"}]}]}
// "categories", "poolName", "startingQuantity" (10) and "category" may be left out.
class ObjectPoolerLoader {
public:
    // Throws engine::AssetError naming the file, the field and the problem: a missing file,
    // invalid JSON, a missing, unknown or mistyped field, an unknown target, a target used
    // twice, an empty or repeated key, an empty template name, a negative quantity or a
    // category the asset does not define.
    static std::vector<std::shared_ptr<ObjectPooler>> Load(const std::filesystem::path& file);
};

}  // namespace Corvane::Vessik

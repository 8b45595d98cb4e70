#pragma once

#include "data/ItemStateUserData.h"

#include <string>

namespace Corvane::Brasswing {

// Saved state of a gun, a passive skill or the shield.
struct UpgradeableItemUserData : ItemStateUserData {
    // The item's stat record as JSON text; empty until the record is first saved.
    std::string stat;

    ENGINE_JSON_RECORD(isUnlocked, stat)
};

}  // namespace Corvane::Brasswing

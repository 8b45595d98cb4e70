#pragma once

#include "engine/storage/JsonRecord.h"

namespace Corvane::Brasswing {

// Saved state of a level: whether the player may play it.
struct ItemStateUserData {
    bool isUnlocked = false;

    ENGINE_JSON_RECORD(isUnlocked)
};

}  // namespace Corvane::Brasswing

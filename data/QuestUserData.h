#pragma once

#include "engine/storage/JsonRecord.h"

namespace Corvane::Brasswing {

// Saved progress of one quest.
struct QuestUserData {
    int amount = 0;
    bool isClaimed = false;

    ENGINE_JSON_RECORD(amount, isClaimed)
};

}  // namespace Corvane::Brasswing

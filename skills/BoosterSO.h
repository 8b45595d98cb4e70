#pragma once

#include "engine/storage/JsonRecord.h"

#include <string>

namespace Corvane::Brasswing {

// The authored record of one timed booster: what it costs, how many real seconds it runs,
// its icon (a sprite name) and the line the booster shop shows.
struct BoosterSO {
    int price = 0;
    int timeTrigger = 0;
    std::string icon;
    std::string description;

    ENGINE_JSON_RECORD(price, timeTrigger, icon, description)
};

}  // namespace Corvane::Brasswing

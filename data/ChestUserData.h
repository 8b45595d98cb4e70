#pragma once

#include "data/SkillBonusUserData.h"
#include "engine/storage/JsonRecord.h"

#include <vector>

namespace Corvane::Brasswing {

// A chest waiting to be opened.
struct ChestUserData {
    // Coins it costs to open.
    int openPrice = 0;
    // Coins it grants.
    int coinsBonus = 0;
    std::vector<SkillBonusUserData> skillBonusList;

    ENGINE_JSON_RECORD(openPrice, coinsBonus, skillBonusList)
};

}  // namespace Corvane::Brasswing

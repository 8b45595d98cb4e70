#pragma once

#include "data/SkillCollectedType.h"
#include "engine/storage/JsonRecord.h"

namespace Corvane::Brasswing {

// Skills a queued chest grants when it is opened.
struct SkillBonusUserData {
    SkillCollectedType type = SkillCollectedType::FreezeAllEnemy;
    int bonusAmount = 0;

    ENGINE_JSON_RECORD(type, bonusAmount)
};

}  // namespace Corvane::Brasswing

/*
 * Lists the counters a quest can follow and gives each one a text name for the engine's enum
 * support.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// Which lifetime counter a quest follows.
enum class QuestType {
    LevelUnlock = 0,
    WarriorUnlock = 1,
    EnemyKill = 2,
    UseSkill = 3,
    UseBooster = 4,
    WavePassed = 5,
    UpgradeShield = 6,
    OpenChest = 7,
};

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::QuestType> {
    // The position is the enumerator's number, so index 2 must stay EnemyKill; a new type needs
    // its name at the matching index and a larger array size.
    static constexpr std::array<std::string_view, 8> names{"LevelUnlock",   "WarriorUnlock", "EnemyKill",
                                                           "UseSkill",      "UseBooster",    "WavePassed",
                                                           "UpgradeShield", "OpenChest"};
};

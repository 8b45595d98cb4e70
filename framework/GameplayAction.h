#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::ActionEventDispatcher {

// Game-wide event ids. The comment gives what the poster passes as the parameter.
enum class GameplayAction {
    BUY_GUN = 0,                // gun id of the bought unit (int)
    UPGRADE_GUN = 1,            // gun id of the upgraded gun (int)
    UPGRADE_SKILL = 2,          // none
    REPAIR_SHIELD = 3,          // none
    UPGRADE_SHEILD = 4,         // none
    SHIELD_HITTED = 5,          // none
    GUN_MERGED = 6,             // none
    GUN_UNLOCKED = 7,           // the board item the merge produced
    UPDATE_QUEST = 8,           // none
    BUY_BOOSTER = 9,            // none
    SKILL_BOOSTER_UPDATE = 10,  // none
    SKILL_COLLECTED_UPDATE = 11,
    REWARD_DIALOG_CLOSED = 12,
    GET_REWARD = 13,
    UPDATE_COIN = 14,
    WAVE_PASSED = 15,          // the level's wave controller
    WAVE_BEGIN = 16,           // the level's wave controller
    AUTO_SPAWN_GUN_DONE = 17,  // gun id of the placed unit (int)
};

}  // namespace Corvane::ActionEventDispatcher

template <>
struct engine::EnumNames<Corvane::ActionEventDispatcher::GameplayAction> {
    static constexpr std::array<std::string_view, 18> names{"BUY_GUN",
                                                            "UPGRADE_GUN",
                                                            "UPGRADE_SKILL",
                                                            "REPAIR_SHIELD",
                                                            "UPGRADE_SHEILD",
                                                            "SHIELD_HITTED",
                                                            "GUN_MERGED",
                                                            "GUN_UNLOCKED",
                                                            "UPDATE_QUEST",
                                                            "BUY_BOOSTER",
                                                            "SKILL_BOOSTER_UPDATE",
                                                            "SKILL_COLLECTED_UPDATE",
                                                            "REWARD_DIALOG_CLOSED",
                                                            "GET_REWARD",
                                                            "UPDATE_COIN",
                                                            "WAVE_PASSED",
                                                            "WAVE_BEGIN",
                                                            "AUTO_SPAWN_GUN_DONE"};
};

/*
 * Gives each timed booster a value and a matching text name.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// The four timed boosters bought with coins.
enum class BoosterType {
    DOUBLE_GUN_DAMAGE = 0,
    DOUBLE_GUN_FIRE_RATE = 1,
    DOUBLE_ENEMY_COIN = 2,
    INVINCIBLE_SHIELD = 3,
};

}  // namespace Corvane::Brasswing

// Listed in value order, so index 2 is "DOUBLE_ENEMY_COIN"; a new value needs its name at the same
// index.
template <>
struct engine::EnumNames<Corvane::Brasswing::BoosterType> {
    static constexpr std::array<std::string_view, 4> names{"DOUBLE_GUN_DAMAGE", "DOUBLE_GUN_FIRE_RATE",
                                                           "DOUBLE_ENEMY_COIN", "INVINCIBLE_SHIELD"};
};

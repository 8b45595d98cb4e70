#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// What a passive skill's bonus rate is applied to. Stored in saves as its number.
enum class PassiveSkillType {
    CRIT_DAMAGE_UP = 0,
    REDUCE_UPGRADE_PRICE = 1,
    REDUCE_BUYING_PRICE = 2,
    INCREASE_ENEMY_BONUS = 3,
    GUN_DAMAGE_UP = 4,
};

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::PassiveSkillType> {
    static constexpr std::array<std::string_view, 5> names{
        "CRIT_DAMAGE_UP", "REDUCE_UPGRADE_PRICE", "REDUCE_BUYING_PRICE", "INCREASE_ENEMY_BONUS", "GUN_DAMAGE_UP"};
};

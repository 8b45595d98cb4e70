#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// The enemy's states; their names are also the animation states the enemy plays.
enum class EnemyState { Idle = 0, Walk = 1, Attack = 2, Dead = 3 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::EnemyState> {
    static constexpr std::array<std::string_view, 4> names{"Idle", "Walk", "Attack", "Dead"};
};

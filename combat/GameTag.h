#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// The engine tags the game gives its objects; the names are the tags themselves.
enum class GameTag { Player = 0, Enemy = 1, RewardBag = 2 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::GameTag> {
    static constexpr std::array<std::string_view, 3> names{"Player", "Enemy", "RewardBag"};
};

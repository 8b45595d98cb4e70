#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// The state of the level being played. Starting, Gameover and Completed are also posted
// as events; Playing and Pausing never are.
enum class GameState { Starting = 0, Playing = 1, Pausing = 2, Gameover = 3, Completed = 4 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::GameState> {
    static constexpr std::array<std::string_view, 5> names{"Starting", "Playing", "Pausing", "Gameover", "Completed"};
};

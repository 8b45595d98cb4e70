#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// The game's scenes; each value's name is its scene's name.
enum class GameScene { Loading = 0, DataTransfer = 1, Menu = 2, Gameplay = 3 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::GameScene> {
    static constexpr std::array<std::string_view, 4> names{"Loading", "DataTransfer", "Menu", "Gameplay"};
};

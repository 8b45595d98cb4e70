#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// A unit's animation state; the names are also the animator states it plays.
enum class ChickenState { Idle = 0, Shoot = 1 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::ChickenState> {
    static constexpr std::array<std::string_view, 2> names{"Idle", "Shoot"};
};

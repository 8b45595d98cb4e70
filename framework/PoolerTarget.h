#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Vessik {

// Groups pooler assets by the kind of object they serve. Every spawn of the game uses NONE.
enum class PoolerTarget { NONE, PLAYER, AI, AISPAWN, VFX, COLLECTABLE, OTHER };

}  // namespace Corvane::Vessik

template <>
struct engine::EnumNames<Corvane::Vessik::PoolerTarget> {
    static constexpr std::array<std::string_view, 7> names{"NONE", "PLAYER",      "AI",   "AISPAWN",
                                                           "VFX",  "COLLECTABLE", "OTHER"};
};

#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// The board's drag state: a merge ignores the pointer, a drag carries a unit under it.
enum class BoardState { None = 0, Merging = 1, Dragging = 2 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::BoardState> {
    static constexpr std::array<std::string_view, 3> names{"None", "Merging", "Dragging"};
};

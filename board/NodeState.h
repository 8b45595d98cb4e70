#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// Whether a slot holds a unit.
enum class NodeState { Full = 0, Empty = 1 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::NodeState> {
    static constexpr std::array<std::string_view, 2> names{"Full", "Empty"};
};

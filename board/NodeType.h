#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Brasswing {

// Units on battle slots may shoot; units on static slots (the bench) never do.
enum class NodeType { Battle = 0, Static = 1 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::NodeType> {
    static constexpr std::array<std::string_view, 2> names{"Battle", "Static"};
};

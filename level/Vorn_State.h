#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Vornhold {

// The wave engine's process-wide flag. Only bundles look at it, before each release.
enum class Vorn_State { RUNNING = 0, PAUSING = 1, FINISHED = 2 };

}  // namespace Corvane::Vornhold

template <>
struct engine::EnumNames<Corvane::Vornhold::Vorn_State> {
    static constexpr std::array<std::string_view, 3> names{"RUNNING", "PAUSING", "FINISHED"};
};

#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>

namespace Corvane::Vornhold {

// What one spawner of a wave does when the wave reaches it.
enum class Vorn_SpawnerType {
    SINGLE = 0,  // release one enemy at once, then go on without waiting
    BUNDLE = 1,  // release totalEnemy enemies one by one, waiting the spawn time after each
    DELAY = 2,   // release nothing; wait the spawn time, then go on
};

}  // namespace Corvane::Vornhold

template <>
struct engine::EnumNames<Corvane::Vornhold::Vorn_SpawnerType> {
    static constexpr std::array<std::string_view, 3> names{"SINGLE", "BUNDLE", "DELAY"};
};

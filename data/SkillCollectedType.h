#pragma once

#include "engine/core/EnumNames.h"

#include <array>

namespace Corvane::Brasswing {

// The single-use skills a player collects during a level. Saved chests store it as its
// integer, so the values must never change.
enum class SkillCollectedType { FreezeAllEnemy = 0, RainOfFireball = 1, RainOfMissile = 2, ReduceHaftMovement = 3 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::SkillCollectedType> {
    static constexpr std::array names{"FreezeAllEnemy", "RainOfFireball", "RainOfMissile", "ReduceHaftMovement"};
};

#pragma once

#include "engine/core/EnumNames.h"

#include <array>

namespace Corvane::Brasswing {

// Keys of the key-value store; the stored key is the enumerator's name.
enum class PrefKey { GameData = 0, IsFirstTime = 1, BestScore = 2, SpriteOrder = 3 };

}  // namespace Corvane::Brasswing

template <>
struct engine::EnumNames<Corvane::Brasswing::PrefKey> {
    static constexpr std::array names{"GameData", "IsFirstTime", "BestScore", "SpriteOrder"};
};

#pragma once

#include <cstdint>

namespace Corvane::Brasswing {

// The fingerprint a replay checks: every active object and where it stands, the state of
// the level, the player's coins and level, the enemies' hit points, the shield's
// durability and where each wave controller stands.
class GameStateHash {
public:
    GameStateHash() = delete;

    static std::uint64_t Current();
};

}  // namespace Corvane::Brasswing

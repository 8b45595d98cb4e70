#pragma once

#include "engine/core/GameObject.h"

#include <functional>

namespace Corvane::Brasswing {

// The operations the game flow controller calls on the level's shield, the audio and the
// enemies it releases, whose classes live in the combat and audio modules above this one.
// The gameplay scene fills them in; a hook left empty means that piece is missing, and its
// step is skipped.
struct GameFlowServices {
    // The level's shield: durability back to full for its stored level.
    std::function<void()> loadShieldStats;
    // The audio's own game-event listeners.
    std::function<void()> registerAudioEvents;
    // A released enemy's own set-up: moved by its actor's spawn offset, initialised as a
    // non-boss, its appear effect played.
    std::function<void(engine::GameObject& enemy)> initSpawnedEnemy;
};

}  // namespace Corvane::Brasswing

#pragma once

#include "level/LevelHud.h"

namespace Corvane::Brasswing {

// The level screen's HUD object.
class HudPrefab {
public:
    // The HUD of a level being played: it follows the level's events.
    static LevelHud* BuildForLevel();
    // The HUD of a still picture of the battle: sample coins, wave, controls and a wave bar
    // that keeps filling, with no level running.
    static LevelHud* BuildPictured();
};

}  // namespace Corvane::Brasswing

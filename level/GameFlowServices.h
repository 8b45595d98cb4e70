#pragma once

#include "engine/core/GameObject.h"
#include "level/Vorn_WaveControllerTemplate.h"

#include <functional>
#include <memory>

namespace Corvane::Brasswing {

// The operations the game flow controller calls on the catalog, the save data, the shield,
// the audio and the enemies it releases. The gameplay scene fills them from those
// singletons; a hook left empty means that piece is missing, and its step is skipped.
struct GameFlowServices {
    // Catalog: the current level's wave-controller template (the catalog clamps the level
    // id first); null when the level has none.
    std::function<std::shared_ptr<const Vornhold::Vorn_WaveControllerTemplate>()> curWaveTemplate;
    // Catalog: the coin bonus of the current level, drawn afresh at each call.
    std::function<int()> levelBonus;

    // Save data: the level id being played, its unlock flags, coins, and writing the
    // whole document.
    std::function<int()> curLevelId;
    std::function<void(int levelId)> setCurLevelId;
    std::function<void(int levelId, bool isUnlocked)> updateLevelUnlocked;
    std::function<void(int coins)> addCoin;
    std::function<void()> saveData;
    // The stored sprite-order counter back to 0.
    std::function<void()> resetSpriteOrder;

    // The level's shield: durability back to full for its stored level.
    std::function<void()> loadShieldStats;
    // The audio's own game-event listeners.
    std::function<void()> registerAudioEvents;
    // A released enemy's own set-up: moved by its actor's spawn offset, initialised as a
    // non-boss, its appear effect played.
    std::function<void(engine::GameObject& enemy)> initSpawnedEnemy;
};

}  // namespace Corvane::Brasswing

/*
 * Folds the world, the level's state, the save, the fighters and the wave controllers into one
 * StateHash. It only reads the game, so taking the hash is meant to leave the run as it was. A
 * value added to or dropped from the hash changes the result, and checkpoints in existing
 * recordings then stop matching.
 */
#include "replay/GameStateHash.h"

#include "combat/Enemy.h"
#include "combat/Shield.h"
#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateHash.h"
#include "engine/core/World.h"
#include "level/GameController.h"
#include "level/GameState.h"
#include "level/Vorn_WaveController.h"

namespace Corvane::Brasswing {

std::uint64_t GameStateHash::Current() {
    engine::StateHash hash;
    hash.AddWorld();
    hash.Add(static_cast<int>(static_cast<GameState>(GameController::state)));
    const UserDataHandler* save = UserDataHandler::Ins();
    // Hashing the null test first tells a missing save from one with 0 coins and level 0.
    hash.Add(save != nullptr).Add(save ? save->coin : 0).Add(save ? save->curLevelId : 0);
    const auto fighters = engine::World::Get().FindObjects([](const engine::GameObject& object) {
        return object.activeInHierarchy() && (object.GetComponent<Enemy>() || object.GetComponent<Shield>());
    });
    for (const engine::GameObject* object : fighters) {
        if (const auto* enemy = object->GetComponent<Enemy>()) hash.Add(enemy->CurHp());
        if (const auto* shield = object->GetComponent<Shield>()) hash.Add(shield->Durability());
    }
    const auto controllers = engine::World::Get().FindObjects([](const engine::GameObject& object) {
        // Unlike the fighters' filter, this one does not ask whether the object is active.
        return object.GetComponent<Vornhold::Vorn_WaveController>() != nullptr;
    });
    for (const engine::GameObject* object : controllers) {
        const auto* wave = object->GetComponent<Vornhold::Vorn_WaveController>();
        hash.Add(wave->CurrentWaveIndex())
            .Add(wave->EnemiesRemaining())
            .Add(wave->LastCompletedWave())
            .Add(wave->CurrentlyInWave())
            .Add(wave->AllEnemiesSpawned());
    }
    return hash.value();
}

}  // namespace Corvane::Brasswing

#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeField.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/Singleton.h"
#include "level/Vorn_State.h"
#include "level/Vorn_Wave.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Vornhold {

// The wave engine's flag shared by every controller, kept in the Runtime.
struct Vorn_SharedState {
    Vorn_State state = Vorn_State::RUNNING;
};

// Releases one level's enemies, wave after wave. A wave walks its spawners in order and
// asks the pool manager (PoolersManager) for each enemy at a random spawn point; once every spawner is done and
// every enemy it released has gone inactive (checked every 0.5 s), the next wave starts in
// the same step. One live copy per level, living with its scene. Knows nothing of shields,
// coins or game states: its owner pauses and resumes it.
class Vorn_WaveController : public Corvane::Singleton<Vorn_WaveController> {
public:
    // Shared by every controller; the owner rewrites it every frame. RUNNING in a fresh
    // Runtime.
    static inline engine::RuntimeField<&Vorn_SharedState::state> state;
    // Gives a Runtime the shared flag; whoever makes a Runtime for the game installs it.
    static void InstallState(engine::Runtime& runtime);

    std::vector<std::shared_ptr<Vorn_Wave>> waves;
    // Every enemy released and not yet seen inactive.
    std::vector<engine::Ref<engine::GameObject>> enemyRemainings;
    // Used instead of a spawn point when spawnAtTransform is false.
    engine::Vector3 spawnPosition;
    bool spawnAtTransform = true;
    std::vector<engine::Ref<engine::Transform>> spawnTransforms;
    // Per-axis half-width of the random offset added to the spawn position.
    engine::Vector3 randomSpawnPos;

    engine::Event<> OnWaveStarts;
    engine::Event<> OnAllSpawnFinished;
    engine::Event<> OnWaveHasFinished;
    engine::Event<> OnFinalWaveFinished;
    // The released object (null when the pool had none to give).
    engine::Event<engine::GameObject*> OnEnemySpawned;

    void Awake() override;

    // Starts the wave at the current index; nothing once every wave is done.
    void StartWave();
    static void PauseWave();
    static void ResumeWave();
    // Finishes the current wave and starts the next at once.
    void EndWave();
    // Back to the first wave: routines stopped, every released enemy deactivated. The
    // caller starts the wave again.
    void ResetCurrentWave();
    void AddEnemyKilled(int killed);

    // A spawn point chosen uniformly; null when there is none.
    engine::Transform* GetRandomSpawnPoint() const;
    // start plus a float drawn from [-value, value].
    static float MakeRandom(float start, float value);

    int CurrentWaveIndex() const { return m_currentWaveIdx; }
    int WaveRemaining() const { return static_cast<int>(waves.size()) - m_currentWaveIdx; }
    int EnemiesRemaining() const { return static_cast<int>(enemyRemainings.size()); }
    bool CurrentlyInWave() const { return m_inWave; }
    int LastCompletedWave() const { return m_lastCompleted; }
    bool AllEnemiesSpawned() const { return m_allSpawnFinished; }
    const std::shared_ptr<Vorn_Wave>& CurrentWave() const { return m_currentWave; }
    // Kills over enemies of the running wave; 0 when the wave releases no enemy. Deaths of
    // enemies from elsewhere count too, so it may pass 1.
    float WaveProgress() const;
    // The last spawn position, before the enemy's own offset.
    engine::Vector3 LastSpawnPosition() const { return {m_spawnXpos, m_spawnYpos, m_spawnZpos}; }

private:
    engine::Routine SpawnWave(std::shared_ptr<Vorn_Wave> wave);
    engine::Routine CheckWaveEnded();
    // Releases one enemy of the spawner; it always goes out as a non-boss.
    void Spawn(const Vorn_Spawner& spawner);
    void RemoveInactiveEnemies();

    std::shared_ptr<Vorn_Wave> m_currentWave;
    int m_currentWaveIdx = 0;
    // Index of the spawner being processed.
    int m_waveCounter = 0;
    bool m_inWave = false;
    bool m_allSpawnFinished = false;
    int m_lastCompleted = -1;
    float m_spawnXpos = 0.0f;
    float m_spawnYpos = 0.0f;
    float m_spawnZpos = 0.0f;
};

}  // namespace Corvane::Vornhold

/*
 * Runs a level's waves as a chain of coroutines. StartWave launches SpawnWave, which walks the
 * spawners and then launches CheckWaveEnded; that one polls until enemyRemainings is empty and
 * calls EndWave, which advances the index and calls StartWave again. Spawn fills the list and
 * RemoveInactiveEnemies drains it, so a wave ends when its enemies go inactive, whatever
 * enemyKilled says.
 */
#include "level/Vorn_WaveController.h"

#include "engine/core/Random.h"
#include "framework/PoolersManager.h"

namespace Corvane::Vornhold {
namespace {

// Seconds between two looks at the pause flag, and between two looks for remaining enemies.
constexpr float kCheckInterval = 0.5f;

}  // namespace

void Vorn_WaveController::InstallState(engine::Runtime& runtime) { runtime.Install<Vorn_SharedState>(); }

void Vorn_WaveController::PauseWave() { state = Vorn_State::PAUSING; }

void Vorn_WaveController::ResumeWave() { state = Vorn_State::RUNNING; }

void Vorn_WaveController::Awake() { MakeSingleton(false); }

void Vorn_WaveController::StartWave() {
    if (m_currentWaveIdx >= static_cast<int>(waves.size())) return;
    state = Vorn_State::RUNNING;
    m_currentWave = waves[static_cast<std::size_t>(m_currentWaveIdx)];
    // The counters sit in the shared wave asset, so kills from an earlier run would otherwise
    // carry over.
    if (m_currentWave) m_currentWave->ResetCounters();
    m_inWave = true;
    OnWaveStarts.Invoke();
    // SpawnWave starts from this index, so it must be zero before the coroutine is launched.
    m_waveCounter = 0;
    StartCoroutine(SpawnWave(m_currentWave));
}

void Vorn_WaveController::EndWave() {
    StopAllCoroutines();
    m_lastCompleted = m_currentWaveIdx;
    m_currentWaveIdx += 1;
    OnWaveHasFinished.Invoke();
    // Cleared before the next wave starts, so that they describe the wave now running.
    m_inWave = false;
    m_allSpawnFinished = false;
    StartWave();
    // True only after the last wave: with 3 waves the index goes from 2 to 3, StartWave returns at
    // its guard, and the flag becomes FINISHED. After an earlier wave, StartWave has already set
    // RUNNING.
    if (m_currentWaveIdx == static_cast<int>(waves.size())) {
        state = Vorn_State::FINISHED;
        OnFinalWaveFinished.Invoke();
    }
}

void Vorn_WaveController::ResetCurrentWave() {
    m_currentWaveIdx = 0;
    StopAllCoroutines();
    // The list keeps its entries: the next check drops them as inactive.
    for (const engine::Ref<engine::GameObject>& enemy : enemyRemainings) {
        if (enemy) enemy->SetActive(false);
    }
}

void Vorn_WaveController::AddEnemyKilled(int killed) {
    if (m_currentWaveIdx < static_cast<int>(waves.size()) && m_currentWave) m_currentWave->enemyKilled += killed;
}

engine::Transform* Vorn_WaveController::GetRandomSpawnPoint() const {
    if (spawnTransforms.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(spawnTransforms.size()));
    return spawnTransforms[static_cast<std::size_t>(index)].Get();
}

float Vorn_WaveController::MakeRandom(float start, float value) { return start + engine::Random::Range(-value, value); }

float Vorn_WaveController::WaveProgress() const {
    if (!m_currentWave || m_currentWave->totalEnemy <= 0) return 0.0f;
    // Both casts matter: 3 kills of 12 give 0.25, where integer division would give 0.
    return static_cast<float>(m_currentWave->enemyKilled) / static_cast<float>(m_currentWave->totalEnemy);
}

// Taken by value so that the coroutine shares ownership of the wave; the spawner reference below
// stays valid across each wait. A null wave counts as having no spawners.
engine::Routine Vorn_WaveController::SpawnWave(std::shared_ptr<Vorn_Wave> wave) {
    const int spawnerCount = wave ? static_cast<int>(wave->spawners.size()) : 0;
    while (m_waveCounter < spawnerCount) {
        const Vorn_Spawner& spawner = wave->spawners[static_cast<std::size_t>(m_waveCounter)];
        switch (spawner.type) {
            case Vorn_SpawnerType::SINGLE:
                Spawn(spawner);
                break;
            case Vorn_SpawnerType::BUNDLE:
                // The pause flag holds back only bundles, and only before each release.
                for (int released = 0; released < spawner.totalEnemy;) {
                    // Polls without advancing released, so a pause delays the rest of the bundle
                    // but loses no enemy.
                    if (state != Vorn_State::RUNNING) {
                        co_await engine::WaitForSeconds{kCheckInterval};
                        continue;
                    }
                    Spawn(spawner);
                    // The wait follows the last release too: 5 enemies at 1 second each hold the
                    // next spawner back for 5 seconds.
                    co_await engine::WaitForSeconds{spawner.GetTimeSpawn()};
                    ++released;
                }
                break;
            case Vorn_SpawnerType::DELAY:
                co_await engine::WaitForSeconds{spawner.GetTimeSpawn()};
                break;
        }
        m_waveCounter += 1;
    }
    m_allSpawnFinished = true;
    OnAllSpawnFinished.Invoke();
    StartCoroutine(CheckWaveEnded());
}

engine::Routine Vorn_WaveController::CheckWaveEnded() {
    // A wave that released nothing ends at the first check as well, so a level never
    // stalls on it.
    do {
        co_await engine::WaitForSeconds{kCheckInterval};
        RemoveInactiveEnemies();
    } while (!enemyRemainings.empty());
    EndWave();
}

void Vorn_WaveController::Spawn(const Vorn_Spawner& spawner) {
    engine::Vector3 base;
    if (!spawnAtTransform) {
        base = spawnPosition;
    } else if (engine::Transform* point = GetRandomSpawnPoint()) {
        base = point->position();
    }
    // Each axis is drawn on its own: a base x of 2 with a half-width of 0.4 lands between 1.6 and
    // 2.4.
    m_spawnXpos = MakeRandom(base.x, randomSpawnPos.x);
    m_spawnYpos = MakeRandom(base.y, randomSpawnPos.y);
    m_spawnZpos = MakeRandom(base.z, randomSpawnPos.z);
    const std::string poolKey = spawner.GetEnemyPoolKey();
    Vessik::PoolersManager* pools = Vessik::PoolersManager::Ins();
    engine::GameObject* enemy =
        pools != nullptr ? pools->Spawn(Vessik::PoolerTarget::NONE, poolKey, LastSpawnPosition()) : nullptr;
    // A failed request is kept as an empty entry, which the next check drops, so the wave
    // still ends.
    enemyRemainings.emplace_back(enemy);
    OnEnemySpawned.Invoke(enemy);
}

void Vorn_WaveController::RemoveInactiveEnemies() {
    // The empty test comes first, so a failed spawn's entry is dropped without being dereferenced.
    std::erase_if(enemyRemainings,
                  [](const engine::Ref<engine::GameObject>& enemy) { return !enemy || !enemy->activeInHierarchy(); });
}

}  // namespace Corvane::Vornhold

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RuntimeField.h"
#include "engine/core/Transform.h"
#include "framework/ActionCallback.h"
#include "framework/IActionEventDispatcher.h"
#include "framework/Installed.h"
#include "framework/Singleton.h"
#include "level/GameState.h"
#include "level/ILevelAudio.h"
#include "level/ILevelShield.h"
#include "level/ISpawnedEnemySetup.h"
#include "level/Vorn_WaveAssets.h"
#include "level/Vorn_WaveController.h"
#include "level/Vorn_WaveControllerTemplate.h"

#include <any>
#include <memory>
#include <vector>

namespace Corvane::Brasswing {

// The game state and the one before it, shared by the whole game and kept in the Runtime.
struct GameStates {
    GameState state = GameState::Starting;
    GameState previous = GameState::Starting;
};

// Runs one level of the gameplay scene: owns the game state every other component reads,
// creates the level's wave controller and keeps it paused whenever the game is not being
// played, counts deaths into the running wave, completes the level after the final wave,
// pays the level bonus, restarts on request, and saves when the application is paused or
// quits. Lives with its scene.
//
// The catalog (DataGroup) names the level's template, found in the authored wave assets;
// coins, the level id and saving go through the save data (UserDataHandler). Either
// singleton may be missing: its steps are then skipped.
//
// The shield, the audio and the released enemies' set-up belong to modules above this one;
// the gameplay scene installs them before the controller starts. A level without a shield
// or an audio runs without them and says so once in the log; without an enemy set-up,
// released enemies stay as the wave placed them.
//
// Posts GameState::Starting with the level's template (a
// std::shared_ptr<const Vornhold::Vorn_WaveControllerTemplate>), WAVE_BEGIN and WAVE_PASSED
// with the live controller (a Vornhold::Vorn_WaveController*), GameState::Completed with
// nothing.
class GameController : public Corvane::Singleton<GameController>,
                       public Corvane::ActionEventDispatcher::IActionEventDispatcher {
public:
    // The names the scheduler calls.
    static constexpr const char* kWaveBegin = "WaveBegin";
    static constexpr const char* kLevelCompleted = "LevelCompleted";

    // Starting in a fresh Runtime.
    static inline engine::RuntimeField<&GameStates::state> state;

    // Remembers the current state, then changes it. Posts nothing.
    static void ChangeState(GameState newState);
    // Back to the state before the last change; a second revert changes nothing.
    static void RevertState();
    static GameState PreviousState() { return m_prevState; }
    static bool IsPlaying() { return state == GameState::Playing; }
    static bool IsPausing() { return state == GameState::Pausing; }
    static bool IsGameover() { return state == GameState::Gameover; }
    static bool IsCompleted() { return state == GameState::Completed; }
    // Gives a Runtime the game states; whoever makes a Runtime for the game installs them.
    static void InstallState(engine::Runtime& runtime);

    GameController();

    // Authored fields; set before the object wakes.
    void SetSpawnPoints(std::vector<engine::Ref<engine::Transform>> spawnPoints) {
        m_spawnPoints = std::move(spawnPoints);
    }
    template <typename Shield>
    void InstallShield(Shield* shield) {
        m_shield.Install(shield);
    }
    template <typename Audio>
    void InstallAudio(Audio* audio) {
        m_audio.Install(audio);
    }
    template <typename EnemySetup>
    void InstallEnemySetup(EnemySetup* setup) {
        m_enemySetup.Install(setup);
    }
    void SetWaveAssets(std::shared_ptr<const Vornhold::Vorn_WaveAssets> waveAssets) {
        m_waveAssets = std::move(waveAssets);
    }

    int LevelCoinBonus() const { return m_levelCoinBonus; }
    Vornhold::Vorn_WaveController* CurWave() const { return m_curWave.Get(); }
    const std::shared_ptr<const Vornhold::Vorn_WaveControllerTemplate>& WaveTemplate() const { return m_waveTemplate; }

    // Restarts the level at once: shield reloaded, first wave started, Starting posted.
    // The level bonus stays the one drawn when the scene started; a pending first wave or
    // completion of the abandoned run is dropped.
    void Replay();
    // Pays multier times the level bonus and saves.
    void ClaimLevelBonus(int multier);

    void RegisterEvents() override;
    void UnregisterEvents() override;

    void Awake() override;
    // A second controller is on its way out: it neither listens nor starts a level.
    void OnEnable() override {
        if (Ins() == this) RegisterEvents();
    }
    void OnDisable() override { UnregisterEvents(); }
    void Start() override {
        if (Ins() == this) Init();
    }
    void Update() override { SwitchWaveState(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void CreateAndSettingWave();
    void Init();
    void WaveBegin();
    void SwitchWaveState();
    void SpawnEnemy(engine::GameObject* enemy);
    void LevelCompleted();
    void UnlockNextLevel();
    void SaveData();
    void PostStarting();
    void OnGameover(const std::any& param);
    void OnEnemyDie(const std::any& param);
    void LoadShieldStats();
    void ReportMissingPieces() const;

    static inline engine::RuntimeField<&GameStates::previous> m_prevState;

    std::vector<engine::Ref<engine::Transform>> m_spawnPoints;
    std::shared_ptr<const Vornhold::Vorn_WaveControllerTemplate> m_waveTemplate;
    engine::Ref<Vornhold::Vorn_WaveController> m_curWave;
    int m_levelCoinBonus = 0;
    Corvane::ActionEventDispatcher::ActionCallback m_OnGameover;
    Corvane::ActionEventDispatcher::ActionCallback m_OnEnemyDie;
    Installed<ILevelShield> m_shield;
    Installed<ILevelAudio> m_audio;
    Installed<ISpawnedEnemySetup> m_enemySetup;
    std::shared_ptr<const Vornhold::Vorn_WaveAssets> m_waveAssets;
};

}  // namespace Corvane::Brasswing

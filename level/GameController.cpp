#include "level/GameController.h"

#include "data/DataGroup.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "framework/ActionManagerExtension.h"
#include "framework/EnemyAction.h"
#include "framework/GameplayAction.h"

#include <cstdint>
#include <string>

namespace Corvane::Brasswing {
namespace {

using Corvane::ActionEventDispatcher::ActionCallback;
using Corvane::ActionEventDispatcher::ActionManagerExtension;
using Corvane::ActionEventDispatcher::EnemyAction;
using Corvane::ActionEventDispatcher::GameplayAction;

constexpr float kFirstWaveDelay = 1.0f;
constexpr float kCompletionDelay = 1.5f;
constexpr float kCompletionRetry = 0.5f;

}  // namespace

void GameController::ChangeState(GameState newState) {
    m_prevState = state;
    state = newState;
}

void GameController::RevertState() { state = m_prevState; }

void GameController::InstallState(engine::Runtime& runtime) { runtime.Install<GameStates>(); }

GameController::GameController() {
    RegisterOperation(kWaveBegin, [this] { WaveBegin(); });
    RegisterOperation(kLevelCompleted, [this] { LevelCompleted(); });
}

void GameController::Replay() {
    // The first wave starts right here; a start still pending from the level's own start
    // would run it a second time alongside, and a completion pending from the abandoned
    // run would complete the new one (and skip a level) before its waves are done.
    CancelInvoke(kWaveBegin);
    CancelInvoke(kLevelCompleted);
    LoadShieldStats();
    if (Vornhold::Vorn_WaveController* wave = m_curWave.Get()) {
        wave->ResetCurrentWave();
        wave->StartWave();
    }
    ChangeState(GameState::Playing);
    PostStarting();
    Pref::SetSpriteOrder(0);
}

void GameController::ClaimLevelBonus(int multier) {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    // Widened: a double claim of a large authored bonus stops at the largest coin total.
    saveData->CreditCoins(std::int64_t{multier} * m_levelCoinBonus);
    saveData->SaveData();
}

void GameController::RegisterEvents() {
    m_OnGameover = ActionCallback::Bind<&GameController::OnGameover>(this);
    m_OnEnemyDie = ActionCallback::Bind<&GameController::OnEnemyDie>(this);
    if (ILevelAudio* audio = m_audio.Get()) audio->RegisterEvents();
    ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
    ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnGameover);
}

void GameController::UnregisterEvents() {
    // Nothing is registered anywhere once the dispatcher is gone (the game is shutting down).
    if (Corvane::ActionEventDispatcher::ActionEventDispatcher::Ins() == nullptr) return;
    ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
    ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnGameover);
}

void GameController::Awake() {
    MakeSingleton(false);
    if (Ins() != this) return;  // a second controller: its object is on its way out
    CreateAndSettingWave();
}

void GameController::OnApplicationPause(bool) { SaveData(); }

void GameController::OnApplicationQuit() { SaveData(); }

void GameController::CreateAndSettingWave() {
    DataGroup* catalog = DataGroup::Ins();
    if (catalog == nullptr) return;
    const std::string templateName = catalog->CurWaveTemplate();
    if (templateName.empty()) return;
    m_waveTemplate = m_waveAssets ? m_waveAssets->FindTemplate(templateName) : nullptr;
    if (!m_waveTemplate) {
        engine::Log::Warning("No wave template \"{}\" among the loaded waves; the level runs without waves",
                             templateName);
        return;
    }
    Vornhold::Vorn_WaveController* wave = m_waveTemplate->Instantiate();
    m_curWave = wave;
    wave->spawnAtTransform = true;
    wave->spawnTransforms = m_spawnPoints;

    // The wave controller may outlive this controller for the rest of a frame.
    const engine::Ref<GameController> self(this);
    wave->OnWaveStarts.AddListener([self] {
        if (self) ActionManagerExtension::PostActionEvent(self.Get(), GameplayAction::WAVE_BEGIN, self->CurWave());
    });
    wave->OnFinalWaveFinished.AddListener([self] {
        if (self) self->InvokeRepeating(kLevelCompleted, kCompletionDelay, kCompletionRetry);
    });
    wave->OnWaveHasFinished.AddListener([self] {
        if (self) ActionManagerExtension::PostActionEvent(self.Get(), GameplayAction::WAVE_PASSED, self->CurWave());
    });
    wave->OnEnemySpawned.AddListener([self](engine::GameObject* enemy) {
        if (self) self->SpawnEnemy(enemy);
    });
}

void GameController::Init() {
    const DataGroup* catalog = DataGroup::Ins();
    m_levelCoinBonus = catalog != nullptr ? catalog->LevelBonus() : 0;
    ReportMissingPieces();
    LoadShieldStats();
    ChangeState(GameState::Playing);
    Invoke(kWaveBegin, kFirstWaveDelay);
    PostStarting();
    Pref::SetSpriteOrder(0);
}

void GameController::WaveBegin() {
    if (Vornhold::Vorn_WaveController* wave = m_curWave.Get()) wave->StartWave();
}

void GameController::SwitchWaveState() {
    if (!m_curWave) return;
    if (state == GameState::Playing)
        Vornhold::Vorn_WaveController::ResumeWave();
    else
        Vornhold::Vorn_WaveController::PauseWave();
}

void GameController::SpawnEnemy(engine::GameObject* enemy) {
    if (enemy == nullptr) return;
    if (ISpawnedEnemySetup* setup = m_enemySetup.Get()) setup->InitSpawnedEnemy(*enemy);
}

void GameController::LevelCompleted() {
    if (state == GameState::Pausing || state == GameState::Completed) return;
    // Set directly: later repetitions see Pausing and do nothing.
    state = GameState::Pausing;
    UnlockNextLevel();
    ActionManagerExtension::PostActionEvent(this, GameState::Completed);
}

void GameController::UnlockNextLevel() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    // No upper bound: the catalog clamps the id when it next picks a level. Past the last
    // level there is no record to unlock.
    const int nextLevelId = saveData->curLevelId + 1;
    saveData->SelectLevel(nextLevelId);
    saveData->UnlockLevel(nextLevelId);
    saveData->SaveData();
}

void GameController::LoadShieldStats() {
    if (ILevelShield* shield = m_shield.Get()) shield->LoadStats();
}

void GameController::ReportMissingPieces() const {
    if (!m_shield) engine::Log::Warning("[GameController] No shield installed: the level is played without one");
    if (!m_audio) engine::Log::Info("[GameController] No audio installed: the level is played silent");
    if (!m_enemySetup)
        engine::Log::Info("[GameController] No enemy set-up installed: released enemies stay as the wave placed them");
}

void GameController::SaveData() {
    if (UserDataHandler* saveData = UserDataHandler::Ins()) saveData->SaveData();
}

void GameController::PostStarting() {
    ActionManagerExtension::PostActionEvent(this, GameState::Starting, m_waveTemplate);
}

void GameController::OnGameover(const std::any&) { state = GameState::Gameover; }

void GameController::OnEnemyDie(const std::any&) {
    if (Vornhold::Vorn_WaveController* wave = m_curWave.Get()) wave->AddEnemyKilled(1);
}

}  // namespace Corvane::Brasswing

/*
 * Freezes the level by time scale rather than by game state, which Show sets to Playing. Close
 * saves the volumes, restores time and reverts the state, and both buttons go through it before
 * they leave or restart.
 */
#include "ui/PauseDialog.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "level/GameController.h"
#include "ui/LevelScenes.h"

namespace Corvane::Brasswing {

void PauseDialog::Awake() {
    SettingBaseDialog::Awake();
    if (engine::Button* home = FindButton("Home"))
        home->onClick.AddListener(engine::Action<>::Bind<&PauseDialog::BackHomeBtn>(this));
    if (engine::Button* replay = FindButton("Replay"))
        replay->onClick.AddListener(engine::Action<>::Bind<&PauseDialog::ReplayBtn>(this));
}

void PauseDialog::Show() {
    SettingBaseDialog::Show();
    if (!IsShowing()) return;
    engine::Time::SetTimeScale(0.0f);
    m_frozeTime = true;
    GameController::ChangeState(GameState::Playing);
}

// The plain dialog close, not the settings one: the volumes are stored here, before time
// runs again.
void PauseDialog::Close() {
    const bool wasShowing = IsShowing();
    Dialog::Close();
    // Goes on only when this call really closed a showing dialog, so a repeated Close does not
    // revert the state twice.
    if (!wasShowing || !IsClosed()) return;
    Save();
    Unfreeze();
    GameController::RevertState();
}

void PauseDialog::BackHomeBtn() {
    if (!IsShowing()) return;
    Close();
    LevelScenes::LoadMenu();
}

void PauseDialog::ReplayBtn() {
    if (!IsShowing()) return;
    Close();
    if (GameController* controller = GameController::Ins()) controller->Replay();
}

void PauseDialog::OnDestroy() { Unfreeze(); }

void PauseDialog::Unfreeze() {
    // Only a freeze made by this dialog is lifted, and only once: OnDestroy after a normal Close
    // leaves the time scale alone.
    if (!m_frozeTime) return;
    m_frozeTime = false;
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace Corvane::Brasswing

/*
 * Pauses the game while a question shows and restores the earlier state at the close. An answer
 * runs its callback first and then Close, so the callback runs before the dialog undoes its pause.
 */
#include "ui/YesNoDialog.h"

#include "engine/ui/Button.h"
#include "level/GameController.h"

namespace Corvane::Brasswing {

void YesNoDialog::Awake() {
    Dialog::Awake();
    if (engine::Button* yes = FindButton("Yes"))
        yes->onClick.AddListener(engine::Action<>::Bind<&YesNoDialog::OnYesClick>(this));
    if (engine::Button* no = FindButton("No"))
        no->onClick.AddListener(engine::Action<>::Bind<&YesNoDialog::OnNoClick>(this));
}

void YesNoDialog::Show() {
    Dialog::Show();
    if (!IsShowing() || m_pausedGame) return;
    m_stateBefore = GameController::state;
    m_pausedGame = true;
    GameController::ChangeState(GameState::Pausing);
}

void YesNoDialog::Close() {
    const bool wasShowing = IsShowing();
    // Read before the base class closes the dialog, since afterwards it would no longer tell
    // whether there was a showing to end.
    Dialog::Close();
    if (!wasShowing || !m_pausedGame) return;
    m_pausedGame = false;
    // Something else may have moved the game on meanwhile (a level ended); only our own
    // pause is undone.
    if (GameController::state != GameState::Pausing) return;
    // Reverting fits only while the previous state is still the saved one; otherwise the saved
    // state is set by name.
    if (GameController::PreviousState() == m_stateBefore)
        GameController::RevertState();
    else
        GameController::ChangeState(m_stateBefore);
}

void YesNoDialog::OnYesClick() {
    if (onYesClick) onYesClick();
    Close();
}

void YesNoDialog::OnNoClick() {
    if (onNoClick) onNoClick();
    Close();
}

}  // namespace Corvane::Brasswing

/*
 * Holds the game while the missing-coins dialog shows and forwards its button to the coin shop.
 */
#include "ui/OutOfCoinDialog.h"

#include "engine/ui/Button.h"
#include "level/GameController.h"
#include "ui/DialogDB.h"

namespace Corvane::Brasswing {

void OutOfCoinDialog::Awake() {
    Dialog::Awake();
    if (engine::Button* shop = FindButton("GotoShop"))
        shop->onClick.AddListener(engine::Action<>::Bind<&OutOfCoinDialog::GotoShop>(this));
}

void OutOfCoinDialog::Show() {
    // A closed dialog must not pause the game, since its Close would not set it playing again.
    if (IsClosed()) return;
    GameController::ChangeState(GameState::Pausing);
    Dialog::Show();
}

void OutOfCoinDialog::Close() {
    // Read before the base call changes it, so only a real close resumes the game.
    const bool wasShowing = IsShowing();
    Dialog::Close();
    if (wasShowing && IsClosed()) GameController::ChangeState(GameState::Playing);
}

void OutOfCoinDialog::GotoShop() {
    if (!IsShowing()) return;
    if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(DialogType::IAPShop, ShowType::REPLACE_CURRENT);
}

}  // namespace Corvane::Brasswing

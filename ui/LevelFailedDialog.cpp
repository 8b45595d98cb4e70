/*
 * Wires the lost-level dialog's two buttons and offers the ad on showing. Both handlers close the
 * dialog before they load the menu or restart the level, and both drop a press that arrives once
 * it no longer shows.
 */
#include "ui/LevelFailedDialog.h"

#include "engine/ui/Button.h"
#include "level/GameController.h"
#include "ui/LevelScenes.h"
#include "ui/UiSeams.h"

namespace Corvane::Brasswing {

void LevelFailedDialog::Awake() {
    Dialog::Awake();
    if (engine::Button* home = FindButton("Home"))
        home->onClick.AddListener(engine::Action<>::Bind<&LevelFailedDialog::BackHome>(this));
    if (engine::Button* replay = FindButton("Replay"))
        replay->onClick.AddListener(engine::Action<>::Bind<&LevelFailedDialog::Replay>(this));
}

void LevelFailedDialog::Show() {
    Dialog::Show();
    // The base call can leave the dialog unshown; then no ad is offered.
    if (!IsShowing()) return;
    if (IAdsController* ads = UiSeams::Ads()) ads->ShowInterstitial();
}

void LevelFailedDialog::BackHome() {
    if (!IsShowing()) return;
    Close();
    LevelScenes::LoadMenu();
}

void LevelFailedDialog::Replay() {
    if (!IsShowing()) return;
    Close();
    if (GameController* controller = GameController::Ins()) controller->Replay();
}

}  // namespace Corvane::Brasswing

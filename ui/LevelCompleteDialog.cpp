#include "ui/LevelCompleteDialog.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/GameController.h"
#include "ui/LevelScenes.h"
#include "ui/UiSeams.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

void LevelCompleteDialog::Awake() {
    Dialog::Awake();
    if (engine::Button* next = FindButton("Next"))
        next->onClick.AddListener(engine::Action<>::Bind<&LevelCompleteDialog::NextLevel>(this));
    if (engine::Button* home = FindButton("Home"))
        home->onClick.AddListener(engine::Action<>::Bind<&LevelCompleteDialog::BackHome>(this));
    if (engine::Button* replay = FindButton("Replay"))
        replay->onClick.AddListener(engine::Action<>::Bind<&LevelCompleteDialog::Replay>(this));
}

void LevelCompleteDialog::Show() {
    Dialog::Show();
    if (!IsShowing()) return;
    GameController::ChangeState(GameState::Completed);
    // The completion has moved the save on already: its level id is the cleared level's number.
    if (const UserDataHandler* saveData = UserDataHandler::Ins(); saveData != nullptr && title() != nullptr)
        title()->SetText(fmt::format(kTitleFormat, saveData->curLevelId));
    if (IAdsController* ads = UiSeams::Ads()) ads->ShowInterstitial();
}

// Each button acts only while the dialog shows: a second press in the frame it closed
// would load a second scene.
void LevelCompleteDialog::NextLevel() {
    if (!IsShowing()) return;
    Close();
    const DataGroup* catalog = DataGroup::Ins();
    if (catalog != nullptr && catalog->IsMaxGameLevel())
        LevelScenes::LoadMenu();
    else
        LevelScenes::ReloadCurrent();
}

void LevelCompleteDialog::BackHome() {
    if (!IsShowing()) return;
    Close();
    LevelScenes::LoadMenu();
}

void LevelCompleteDialog::Replay() {
    if (!IsShowing()) return;
    Close();
    LevelScenes::ReloadCurrent();
}

}  // namespace Corvane::Brasswing

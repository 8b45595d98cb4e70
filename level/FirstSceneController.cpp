/*
 * Looks the dialog host up anew at each Escape press instead of keeping a pointer, since the host
 * can be destroyed in between.
 */
#include "level/FirstSceneController.h"

#include "engine/input/Input.h"
#include "level/IQuitDialogHost.h"

namespace Corvane::Brasswing {

void FirstSceneController::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    IQuitDialogHost* dialogs = IQuitDialogHost::Current();
    if (dialogs != nullptr && !dialogs->IsShowingDialog()) dialogs->ShowQuitGameDialog();
}

}  // namespace Corvane::Brasswing

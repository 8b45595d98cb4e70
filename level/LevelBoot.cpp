/*
 * Turns the 1-based level number into the 0-based id that the catalog takes, and loads the level
 * scene only if no level was asked for or the catalog accepted it.
 */
#include "level/LevelBoot.h"

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"

namespace Corvane::Brasswing {

void LevelBoot::Start() {
    if (m_choice.number > 0 && !SelectLevel(m_choice.number - 1)) {
        if (m_onRefused) m_onRefused();
        engine::Application::Quit();
        return;
    }
    engine::SceneManager::LoadScene(m_levelScene);
}

bool LevelBoot::SelectLevel(int levelId) const {
    UserDataHandler* save = UserDataHandler::Ins();
    DataGroup* catalog = DataGroup::Ins();
    if (save == nullptr || catalog == nullptr) return false;
    if (m_choice.unlockFirst) save->UnlockLevel(levelId);
    bool selected = false;
    // Acceptance is known only through this callback, which has to run during the call because it
    // writes to a local.
    catalog->SelectLevel(nullptr, levelId, [&selected] { selected = true; });
    return selected;
}

}  // namespace Corvane::Brasswing

#include "level/LevelBoot.h"

#include "data/UserDataHandler.h"
#include "engine/core/SceneManager.h"

namespace Corvane::Brasswing {

void LevelBoot::Start() {
    UserDataHandler* save = UserDataHandler::Ins();
    if (m_levelNumber > 0 && save != nullptr) save->SelectLevel(m_levelNumber - 1);
    engine::SceneManager::LoadScene(m_levelScene);
}

}  // namespace Corvane::Brasswing

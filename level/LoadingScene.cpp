#include "level/LoadingScene.h"

#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/SceneManager.h"
#include "framework/Helper.h"

#include <string>

namespace Corvane::Brasswing {

void LoadingScene::Start() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // An unregistered data scene is reported by the scene manager; the loading screen
    // then simply stays.
    m_async = engine::SceneManager::LoadSceneAsync(engine::EnumName(m_dataScene), engine::LoadSceneMode::Additive);
}

void LoadingScene::Update() {
    if (!m_async || m_switching) return;
    OnLoading.Invoke(m_async->progress());
    if (!m_async->isDone()) return;
    // The switch happens at the end of the frame; asking once is enough.
    m_switching = true;
    Helper::LoadScene(std::string(engine::EnumName(m_finalScene)), false);
}

}  // namespace Corvane::Brasswing

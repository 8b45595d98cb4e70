/*
 * Listens for scene loads only while enabled and passes the main camera of that moment to the
 * canvas on the same object. Without an ICanvasCamera there, a load changes nothing.
 */
#include "ui/SetCam.h"

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "ui/ICanvasCamera.h"

namespace Corvane::Plexo {
namespace {

using SceneLoadedListener = engine::Action<const engine::Scene&, engine::LoadSceneMode>;

}  // namespace

void SetCam::OnEnable() {
    engine::SceneManager::sceneLoaded().AddListener(SceneLoadedListener::Bind<&SetCam::OnSceneLoaded>(this));
}

void SetCam::OnDisable() {
    // Binds the same method and object as OnEnable, so that it names the listener added there.
    engine::SceneManager::sceneLoaded().RemoveListener(SceneLoadedListener::Bind<&SetCam::OnSceneLoaded>(this));
}

void SetCam::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode) {
    if (auto* canvas = gameObject()->GetComponent<ICanvasCamera>()) canvas->SetRenderCamera(engine::Camera::main());
}

}  // namespace Corvane::Plexo

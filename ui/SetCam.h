#pragma once

#include "engine/core/Scene.h"
#include "framework/Singleton.h"

namespace Corvane::Plexo {

// Sits on the persistent dialog canvas: after every finished scene load it hands the new
// scene's main camera to the canvas on its object (an ICanvasCamera), so the dialogs
// render with the scene's camera.
class SetCam : public Corvane::Singleton<SetCam> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
};

}  // namespace Corvane::Plexo

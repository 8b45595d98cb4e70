#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace Corvane::Brasswing {

// Sits on the persistent pool manager: when a scene is about to be replaced, every copy
// handed out goes back to its pool, so no enemy, bullet, effect or unit of one level walks
// on into the menu or the next level.
class ScenePoolReturner : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneUnloading(const engine::Scene& scene);
};

}  // namespace Corvane::Brasswing

#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"

namespace test {

// The autoplayer and world-point steps name world points; the game's pointer reads screen
// points. Without a main camera the point is taken as it is.
inline engine::Vector2 ThroughMainCamera(engine::Vector2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return world;
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

}  // namespace test

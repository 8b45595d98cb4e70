/*
 * Runs the overlay drawers on a canvas without output and counts frames.
 */
#include "engine/render/NullRenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/ScreenOverlay.h"

namespace engine {

NullRenderSystem::NullRenderSystem() : m_canvas(Camera::screenWidth(), Camera::screenHeight()) {}

void NullRenderSystem::Render() {
    // Rebuilt each frame to follow SetScreenSize.
    m_canvas = NullCanvas(Camera::screenWidth(), Camera::screenHeight());
    ScreenOverlay::DrawAll(m_canvas);
    ++m_framesRendered;
}

}  // namespace engine

#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/NullCanvas.h"

namespace engine {

// The drawing back end of headless runs: nothing reaches a screen, but the interface
// layer is still called each frame with a measuring canvas, so it behaves as it does in
// a window.
class NullRenderSystem final : public EngineSystem {
public:
    NullRenderSystem();

    void Render() override;

    long framesRendered() const { return m_framesRendered; }

private:
    NullCanvas m_canvas;
    long m_framesRendered = 0;
};

}  // namespace engine

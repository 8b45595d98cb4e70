#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// What the drawing back end draws each frame: every visible renderer (sprites and texts),
// back to front — by sorting layer index, then sorting order, then creation order, so the
// picture is the same on every run. Renderer::kind() tells sprites from texts
// (static_cast to SpriteRenderer or TextMesh).
class RenderQueue {
public:
    static std::vector<Renderer*> Collect();
    // Same, into a list the caller keeps between frames (cleared first).
    static void CollectInto(std::vector<Renderer*>& out);
    // Whether a is drawn before (below) b.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);
};

}  // namespace engine

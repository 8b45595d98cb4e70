#pragma once

#include "engine/render/OverlayDrawer.h"

namespace engine {

class RenderCanvas;
class Runtime;

// The screen-space layer drawn after the world: drawers are called in order of their
// order value (lower first, so higher ones are on top), equal orders in the order they
// were added. A drawer must be removed before it is destroyed.
class ScreenOverlay {
public:
    // The drawer list of a Runtime, installed once per Runtime.
    static void InstallState(Runtime& runtime);

    static void Add(OverlayDrawer* drawer, int order = 0);
    static void Remove(OverlayDrawer* drawer);
    static bool Contains(const OverlayDrawer* drawer);
    // Calls every drawer; drawers added or removed meanwhile take effect next frame.
    static void DrawAll(RenderCanvas& canvas);
};

}  // namespace engine

#pragma once

namespace engine {

class RenderCanvas;

// Something that draws on the screen-space layer above the world (the interface).
// Register it with ScreenOverlay; it is called once per rendered frame.
class OverlayDrawer {
public:
    virtual ~OverlayDrawer() = default;
    virtual void DrawOverlay(RenderCanvas& canvas) = 0;
};

}  // namespace engine

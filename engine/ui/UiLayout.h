#pragma once

#include "engine/ui/UiRect.h"

#include <vector>

namespace engine {

class Canvas;
class RenderCanvas;
class RectTransform;

// One layout pass over a canvas tree, top down: each active element is placed by its
// parent's layout group if it has one, otherwise by its own anchors inside the parent's
// rectangle (or the canvas's safe area); a content-size fitter then resizes it about its
// pivot. Preferred sizes are worked out bottom up from groups and texts. Texts are measured
// with the engine's fixed glyph width, so layouts come out the same with or without a
// display.
class UiLayout {
public:
    static void LayOut(Canvas& canvas);
    // What an element asks for (screen pixels): its size, or its group's or text's need in
    // the directions its fitter fits.
    static Vector2 PreferredSize(const RectTransform& element, float scale);
    // The measurer for layout decisions.
    static RenderCanvas& Measurer();
    // The active children with a RectTransform, in sibling order.
    static std::vector<RectTransform*> Children(const RectTransform& parent);

private:
    static void LayOutChildren(RectTransform& parent, const Canvas& canvas, float scale);
    static Vector2 ChildPreferred(const RectTransform& child, float scale);
    static UiRect Fitted(const RectTransform& element, const UiRect& placed, float scale);
};

}  // namespace engine

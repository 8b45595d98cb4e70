#pragma once

#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

class Canvas;
class RenderCanvas;
class RectTransform;

// Draws one canvas tree from its last layout: parents before children, siblings in order,
// with the alpha of the canvas groups above each element and the clipping of the elements
// that clip their children.
class UiPainter {
public:
    static void Paint(const Canvas& canvas, RenderCanvas& target);

private:
    UiPainter(RenderCanvas& target, float scale) : m_target(target), m_scale(scale) {}
    void Visit(const RectTransform& element, float alpha, std::optional<UiRect> clip);
    void ApplyClip(const std::optional<UiRect>& clip);

    RenderCanvas& m_target;
    float m_scale;
    std::optional<UiRect> m_appliedClip;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiRect.h"

#include <vector>

namespace engine {

// Places the active children of its element instead of their own anchors: in a row, a
// column or a grid, inside the padding, with spacing between them and the block aligned by
// childAlignment. Each child takes its preferred size (its size, or what its own group or
// fitter asks for); with childControlWidth / childControlHeight a row's or column's
// children also fill the other direction. Sizes are canvas units.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    const Padding& padding() const { return m_padding; }
    void SetPadding(Padding value);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor value);
    bool childControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool value);

    // The children's rectangles inside area (screen pixels), given their preferred sizes.
    virtual std::vector<UiRect> Arrange(const UiRect& area, const std::vector<Vector2>& preferred,
                                        float scale) const = 0;
    // The size the group needs for children of those preferred sizes; current is the
    // element's rectangle now (a grid without a fixed column count fits its width).
    virtual Vector2 PreferredSize(const std::vector<Vector2>& preferred, float scale, const UiRect& current) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Rows (horizontal) and columns share one arrangement along the main axis.
    std::vector<UiRect> ArrangeLine(bool vertical, float spacing, const UiRect& area,
                                    const std::vector<Vector2>& preferred, float scale) const;
    Vector2 PreferredLine(bool vertical, float spacing, const std::vector<Vector2>& preferred, float scale) const;
    // Where a block of that size sits inside area, by childAlignment.
    Vector2 AlignedMin(const UiRect& area, Vector2 block) const;
    UiRect Inner(const UiRect& area, float scale) const;

private:
    Padding m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    bool m_childControlWidth = false;
    bool m_childControlHeight = false;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

// The rectangle of an interface element, placed inside its parent's rectangle. Anchors
// (fractions of the parent, 0…1) give a reference point or stretch area; the pivot is the
// point of this rectangle (fractions of its size) that sits anchoredPosition away from the
// anchors' reference point; sizeDelta is the size beyond the anchors' span. Positions and
// sizes are canvas units (screen pixels on a screen canvas). The layout is recomputed only
// when something changed; every setter marks it dirty. Re-parent elements through SetParent
// so the layout hears of it.
class RectTransform final : public Behaviour {
public:
    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 value);

    // The distances of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Fills the parent: anchors 0…1, both offsets zero.
    void Stretch();

    // Placed inside the canvas's safe area instead of the parent's rectangle (notches and
    // rounded corners stay clear).
    bool fitsSafeArea() const { return m_fitsSafeArea; }
    void SetFitsSafeArea(bool value);
    // Descendants are drawn and hit only inside this rectangle (scroll views).
    bool clipsChildren() const { return m_clipsChildren; }
    void SetClipsChildren(bool value);

    // The rectangle on screen, with the layout brought up to date first.
    UiRect rect() const;
    // The rectangle from the last layout pass, without recomputing.
    const UiRect& laidOutRect() const { return m_rect; }

    // The RectTransform of the parent object, or null at the top of the tree.
    RectTransform* parentRect() const;
    // The canvas this element is drawn on (the nearest one above it, itself included).
    Canvas* canvas() const;
    // Re-parents the object under parent (null: a root), keeping local values.
    void SetParent(RectTransform* parent);

    // Where a rectangle with these values lands inside parent; scale turns canvas units
    // into screen pixels.
    static UiRect Place(const UiRect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 anchoredPosition, Vector2 sizeDelta, float scale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiLayout;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    bool m_fitsSafeArea = false;
    bool m_clipsChildren = false;
    UiRect m_rect;
};

}  // namespace engine

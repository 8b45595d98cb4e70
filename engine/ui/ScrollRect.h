#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// A scroll view: its content (usually taller or wider than the view) is dragged inside the
// viewport, which clips it, and keeps gliding after release with inertia until it slows to
// a stop. The content is always kept inside its bounds: it never leaves a gap at either end
// (a content smaller than the view sits at the top, or the left). normalizedPosition is
// (0, 0) at the bottom left and (1, 1) at the top right of the scrolling range.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content);
    // The clipping rectangle the content scrolls in; the scroll view's own when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    // The share of velocity left after one second of gliding (0…1).
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float value);

    // Screen pixels per second.
    Vector2 velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = Vector2::zero(); }

    Vector2 normalizedPosition() const;
    // Clamped to 0…1 on each axis; moves the content at once.
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // Lays the interface out now, so that rectangles and positions read right after a
    // change of the content.
    void Rebuild();

    Event<Vector2> onValueChanged;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void Awake() override;
    void LateUpdate() override;

private:
    // The shift (screen pixels) that brings the content back inside its bounds.
    Vector2 BoundsCorrection() const;
    // Moves the content by a shift in screen pixels and keeps it in bounds; returns the
    // shift made.
    Vector2 MoveContent(Vector2 shift);
    float CanvasScale() const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    bool m_dragging = false;
    Vector2 m_velocity;
    Vector2 m_lastPointer;
};

}  // namespace engine

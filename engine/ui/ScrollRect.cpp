/*
 * Moves a content rectangle inside a viewport by dragging, by gliding after release and by
 * normalized position. All three go through MoveContent, which applies a shift, pulls the content
 * back into bounds and reports how far it really went. Dragging derives the velocity from that
 * distance, and LateUpdate spends it once the drag has ended. Shifts and velocity are screen
 * pixels, while the content's anchored position is in canvas units, hence the division by
 * CanvasScale.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this speed (pixels per second) gliding stops.
constexpr float kRestingSpeed = 1.0f;

// Content longer than the view is corrected only when a gap shows at one end: at 10 to 260 in a
// view of 0 to 100 it returns -10. Content that fits has no scrolling range and is pinned to one
// edge, so 40 long content at 0 to 40 returns 60 when it sits high.
float AxisCorrection(float low, float high, float viewLow, float viewHigh, bool smallSitsHigh) {
    if (high - low > viewHigh - viewLow) {
        if (low > viewLow) return viewLow - low;
        if (high < viewHigh) return viewHigh - high;
        return 0.0f;
    }
    return smallSitsHigh ? viewHigh - high : viewLow - low;
}

// Measures how far the content's low edge lies below the view's, as a share of the hidden length.
// Content that fits gives 0, which also avoids dividing by zero.
float AxisNormalized(float contentLow, float contentSize, float viewLow, float viewSize) {
    const float range = contentSize - viewSize;
    if (range <= 0.0f) return 0.0f;
    return std::clamp((viewLow - contentLow) / range, 0.0f, 1.0f);
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    m_content = content;
    UiSystem::MarkLayoutDirty();
}

RectTransform* ScrollRect::viewport() const {
    RectTransform* own = m_viewport.Get();
    return own != nullptr ? own : gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    m_viewport = viewport;
    // Asks the method, not the parameter, so that a null viewport falls back to the scroll view's
    // own rectangle and that one clips.
    if (RectTransform* view = this->viewport()) view->SetClipsChildren(true);
}

void ScrollRect::SetDecelerationRate(float value) { m_decelerationRate = std::clamp(value, 0.0f, 1.0f); }

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* content = m_content.Get();
    const RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) return Vector2::zero();
    const UiRect c = content->rect();
    const UiRect v = view->rect();
    return {AxisNormalized(c.min.x, c.size.x, v.min.x, v.size.x), AxisNormalized(c.min.y, c.size.y, v.min.y, v.size.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* content = m_content.Get();
    const RectTransform* view = viewport();
    // NaN is refused here because clamp would let it through into the content's position.
    if (content == nullptr || view == nullptr || std::isnan(value.x) || std::isnan(value.y)) return;
    value = {std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f)};
    const UiRect c = content->rect();
    const UiRect v = view->rect();
    Vector2 shift;
    // Finds where the content's low edge belongs and subtracts where it is. For content of 300, a
    // view of 100 starting at 0 and value 0.5, the edge belongs at -100. An axis on which the
    // content fits gets no shift.
    if (c.size.x > v.size.x) shift.x = (v.min.x - value.x * (c.size.x - v.size.x)) - c.min.x;
    if (c.size.y > v.size.y) shift.y = (v.min.y - value.y * (c.size.y - v.size.y)) - c.min.y;
    MoveContent(shift);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }

void ScrollRect::Rebuild() { UiSystem::RebuildNow(); }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    m_dragging = true;
    m_velocity = Vector2::zero();
    m_lastPointer = data.position;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    // A drag that arrives without its begin starts here, so its first shift is zero instead of a
    // jump from an old pointer position.
    if (!m_dragging) OnBeginDrag(data);
    Vector2 pointerShift = data.position - m_lastPointer;
    m_lastPointer = data.position;
    if (!m_horizontal) pointerShift.x = 0.0f;
    if (!m_vertical) pointerShift.y = 0.0f;
    // Velocity comes from the distance really moved, so dragging against an end builds up no
    // speed. A frame of zero length keeps the previous velocity.
    const Vector2 moved = MoveContent(pointerShift);
    const float seconds = Time::unscaledDeltaTime();
    if (seconds > 0.0f) m_velocity = moved / seconds;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    m_dragging = false;
    if (!m_inertia) StopMovement();
}

void ScrollRect::Awake() {
    if (RectTransform* view = viewport()) view->SetClipsChildren(true);
}

void ScrollRect::LateUpdate() {
    if (m_content.Get() == nullptr || m_dragging) return;
    const float seconds = Time::unscaledDeltaTime();
    if (!m_inertia || seconds <= 0.0f) m_velocity = Vector2::zero();
    if (m_velocity == Vector2::zero()) {
        // Even at rest the content may have been resized or the view changed; a zero shift lets
        // MoveContent apply the correction and notify listeners.
        const Vector2 correction = BoundsCorrection();
        if (correction != Vector2::zero()) MoveContent(Vector2::zero());
        return;
    }
    // Raising the rate to the elapsed time makes the decay independent of frame rate: at 0.135,
    // two half-second steps leave the same 13.5% as one full second.
    m_velocity *= std::pow(m_decelerationRate, seconds);
    const Vector2 wanted = m_velocity * seconds;
    // A shortfall of more than 0.01 pixel on an axis counts as reaching an end; smaller
    // differences pass as rounding.
    const Vector2 moved = MoveContent(wanted);
    // Gliding into an end stops there.
    if (std::fabs(moved.x - wanted.x) > 0.01f) m_velocity.x = 0.0f;
    if (std::fabs(moved.y - wanted.y) > 0.01f) m_velocity.y = 0.0f;
    if (m_velocity.magnitude() < kRestingSpeed) m_velocity = Vector2::zero();
}

Vector2 ScrollRect::BoundsCorrection() const {
    const RectTransform* content = m_content.Get();
    const RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) return Vector2::zero();
    const UiRect c = content->rect();
    const UiRect v = view->rect();
    Vector2 correction;
    // Only axes that may scroll are corrected. As y grows upward, true puts short content at the
    // top, while false puts narrow content at the left.
    if (m_horizontal) correction.x = AxisCorrection(c.min.x, c.max().x, v.min.x, v.max().x, false);
    if (m_vertical) correction.y = AxisCorrection(c.min.y, c.max().y, v.min.y, v.max().y, true);
    return correction;
}

Vector2 ScrollRect::MoveContent(Vector2 shift) {
    RectTransform* content = m_content.Get();
    if (content == nullptr) return Vector2::zero();
    const float scale = CanvasScale();
    // Read before the position changes. Each later rect() call lays out again if needed, so the
    // correction sees the shifted content, and the returned distance includes both steps.
    // Listeners are told only when the content ended up elsewhere.
    const Vector2 before = content->rect().min;
    content->SetAnchoredPosition(content->anchoredPosition() + shift / scale);
    const Vector2 correction = BoundsCorrection();
    if (correction != Vector2::zero()) content->SetAnchoredPosition(content->anchoredPosition() + correction / scale);
    const Vector2 moved = content->rect().min - before;
    if (moved != Vector2::zero()) onValueChanged.Invoke(normalizedPosition());
    return moved;
}

float ScrollRect::CanvasScale() const {
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const float scale = canvas == nullptr ? 1.0f : canvas->scaleFactor();
    // The result is used as a divisor, so a scale of zero or less is replaced by 1.
    return scale > 0.0f ? scale : 1.0f;
}

}  // namespace engine

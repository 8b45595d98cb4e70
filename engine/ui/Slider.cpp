/*
 * Keeps one number inside a range and mirrors it in the anchors of two optional rectangles. A
 * press or drag becomes a fraction of the slider's length in SetFromPointer, a value in
 * SetNormalizedValue, and then goes through SetValue, which stores it and tells the listeners if
 * it changed. The storing itself is done by SetValueWithoutNotify, so clamping and redrawing
 * happen whichever way a value comes in.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    m_minValue = minValue;
    m_maxValue = maxValue;
    // Sets the old value again to bring it into the new range; listeners hear of it if that moves
    // it.
    SetValue(m_value);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_wholeNumbers = value;
    SetValue(m_value);
}

void Slider::SetDirection(Direction value) {
    m_direction = value;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    const float before = m_value;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: at 10 in a range of 0 to 10, setting 12
    // stores 10 again and nobody is told.
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    m_value = Clamped(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it counts as the start.
    if (m_maxValue <= m_minValue) return 0.0f;
    return (m_value - m_minValue) / (m_maxValue - m_minValue);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) return;
    SetValue(m_minValue + std::clamp(value, 0.0f, 1.0f) * (m_maxValue - m_minValue));
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

float Slider::Clamped(float value) const {
    value = std::clamp(value, m_minValue, m_maxValue);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::SetFromPointer(Vector2 position) {
    const UiRect area = gameObject()->GetComponent<RectTransform>()->rect();
    const bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const float length = horizontal ? area.size.x : area.size.y;
    if (length <= 0.0f) return;
    float fraction = horizontal ? (position.x - area.min.x) / length : (position.y - area.min.y) / length;
    // The fraction may lie outside 0 to 1 when a drag leaves the rectangle; SetNormalizedValue
    // pins it to the nearer end.
    if (m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom) fraction = 1.0f - fraction;
    SetNormalizedValue(fraction);
}

void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    const bool horizontal = m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    const bool reversed = m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    if (RectTransform* fill = m_fillRect.Get()) {
        Vector2 low{0.0f, 0.0f};
        Vector2 high{1.0f, 1.0f};
        // References to the one coordinate that follows the value; the other axis keeps its full 0
        // to 1 span. A quarter full, RightToLeft gives x anchors 0.75 to 1, LeftToRight 0 to 0.25.
        float& start = horizontal ? low.x : low.y;
        float& end = horizontal ? high.x : high.y;
        if (reversed)
            start = 1.0f - fraction;
        else
            end = fraction;
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = m_handleRect.Get()) {
        const float at = reversed ? 1.0f - fraction : fraction;
        // Both anchors share the same point along the slider, so the handle is pinned there and
        // spans the rectangle across.
        const Vector2 anchor = horizontal ? Vector2{at, 0.0f} : Vector2{0.0f, at};
        const Vector2 across = horizontal ? Vector2{at, 1.0f} : Vector2{1.0f, at};
        handle->SetAnchors(anchor, across);
    }
}

}  // namespace engine

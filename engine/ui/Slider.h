#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value in a range, set by pressing or dragging along the slider's rectangle. The fill
// rectangle stretches from the start to the value and the handle sits on it (both by their
// anchors). onValueChanged hears every change.
class Slider final : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    // A range given upside down is turned round; the value is clamped into it.
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction value);

    float value() const { return m_value; }
    // Clamped into the range (and rounded with wholeNumbers); not a number is refused.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* fillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    float Clamped(float value) const;
    void SetFromPointer(Vector2 position);
    void UpdateVisuals();

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};

}  // namespace engine

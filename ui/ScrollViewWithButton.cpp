/*
 * Moves the scroll rect on its own object while any of four buttons is held. Each Update asks the
 * buttons for their state and shifts the normalized position, which runs from 0 to 1, by
 * m_scrollSpeed per call.
 */
#include "ui/ScrollViewWithButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollButton.h"

namespace Corvane::Brasswing {

void ScrollViewWithButton::Awake() { m_scrollRect = gameObject()->GetComponent<engine::ScrollRect>(); }

bool ScrollViewWithButton::Held(const engine::Ref<ScrollButton>& button) {
    const ScrollButton* held = button.Get();
    // A button that was not assigned counts as not held, so a list may use only some of the four.
    return held != nullptr && held->IsPointerDown();
}

void ScrollViewWithButton::Update() {
    engine::ScrollRect* scroll = m_scrollRect.Get();
    if (scroll == nullptr) return;
    // The test comes before the step, as a player holding the button would expect.
    if (Held(m_leftBtn) && scroll->horizontalNormalizedPosition() >= 0.0f)
        scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() - m_scrollSpeed);
    // Reads the position again after the left step, so holding both from 0.5 with a speed of 0.1
    // goes to 0.4 and back to 0.5.
    if (Held(m_rightBtn) && scroll->horizontalNormalizedPosition() <= 1.0f)
        scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() + m_scrollSpeed);
    // Up adds because a vertical position of 1 is the top of the list.
    if (Held(m_upBtn) && scroll->verticalNormalizedPosition() <= 1.0f)
        scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() + m_scrollSpeed);
    if (Held(m_downBtn) && scroll->verticalNormalizedPosition() >= 0.0f)
        scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() - m_scrollSpeed);
}

}  // namespace Corvane::Brasswing

/*
 * Runs a short countdown and resets the list on every frame until it has run out.
 */
#include "ui/ScrollView_Fix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::Brasswing {

void ScrollView_Fix::Awake() { m_scrollRect = gameObject()->GetComponent<engine::ScrollRect>(); }

void ScrollView_Fix::Update() {
    if (m_waitingTime <= 0.0f) return;
    // Counted down before the work, so the frame that crosses zero still resets the list: with
    // 0.01 left, a 0.02 frame gives -0.01, and the next frame returns early.
    m_waitingTime -= engine::Time::deltaTime();
    engine::ScrollRect* scroll = m_scrollRect.Get();
    if (scroll == nullptr) return;
    scroll->StopMovement();
    if (engine::RectTransform* content = scroll->content()) content->SetAnchoredPosition({0.0f, 1.0f});
    scroll->Rebuild();
}

}  // namespace Corvane::Brasswing

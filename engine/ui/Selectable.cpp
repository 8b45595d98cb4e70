/*
 * Tracks whether the pointer is over or pressing a control and tints its target graphic to match.
 * The pointer handlers only set two flags; currentState combines them with interactability, and
 * ApplyTint maps the result to a colour. Nothing stores the state itself, so it is worked out
 * afresh on every call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    m_interactable = value;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& value) {
    m_colors = value;
    ApplyTint();
}

Selectable::State Selectable::currentState() const {
    // The order is the priority: disabled hides a press, and a press hides the hover beneath it.
    if (!IsInteractable()) return State::Disabled;
    if (m_pointerDown) return State::Pressed;
    if (m_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    m_pointerInside = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    m_pointerInside = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press that begins while the control is not interactable is not remembered, so enabling it
    // mid-press does not show it as pressed.
    m_pointerDown = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    m_pointerDown = false;
    ApplyTint();
}

void Selectable::Awake() {
    // A graphic assigned before Awake is kept.
    if (m_targetGraphic.Get() == nullptr) m_targetGraphic = gameObject()->GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    // Clears an earlier hover or press so that it does not reappear when the control is enabled
    // again.
    m_pointerInside = false;
    m_pointerDown = false;
}

// Interactability also depends on canvas groups, which can change without a call to this object,
// so the tint is refreshed every update.
void Selectable::Update() { ApplyTint(); }

void Selectable::ApplyTint() {
    Graphic* graphic = m_targetGraphic.Get();
    if (graphic == nullptr) return;
    switch (currentState()) {
        case State::Normal:
            graphic->SetTint(m_colors.normal);
            break;
        case State::Highlighted:
            graphic->SetTint(m_colors.highlighted);
            break;
        case State::Pressed:
            graphic->SetTint(m_colors.pressed);
            break;
        case State::Disabled:
            graphic->SetTint(m_colors.disabled);
            break;
    }
}

}  // namespace engine

/*
 * Passes pointer presses, entries and exits on to the tab controller, with this button as the
 * argument. Until TabController assigns itself through SetController, these events do nothing.
 */
#include "ui/TabButton.h"

#include "ui/TabController.h"

namespace Corvane::Brasswing {

void TabButton::OnPointerDown(const engine::PointerEventData&) {
    if (TabController* controller = m_controller.Get()) controller->OnTabSelected(this);
}

void TabButton::OnPointerEnter(const engine::PointerEventData&) {
    if (TabController* controller = m_controller.Get()) controller->OnTabEnter(this);
}

void TabButton::OnPointerExit(const engine::PointerEventData&) {
    if (TabController* controller = m_controller.Get()) controller->OnTabExit(this);
}

}  // namespace Corvane::Brasswing

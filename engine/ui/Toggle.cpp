/*
 * Holds an on/off state that is stored and shown by SetIsOnWithoutNotify, so the graphic already
 * matches when listeners run.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    // Stops a repeated value from reaching the listeners.
    if (value == m_isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    m_isOn = value;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = m_graphic.Get()) mark->SetEnabled(m_isOn);
}

}  // namespace engine

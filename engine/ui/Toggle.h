#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it; its graphic (the check mark) is shown while on, and
// onValueChanged hears every change.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value);
    // Changes the value without telling the listeners (a screen filling itself from data).
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    Event<bool> onValueChanged;

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowGraphic();

    Ref<Graphic> m_graphic;
    bool m_isOn = false;
};

}  // namespace engine

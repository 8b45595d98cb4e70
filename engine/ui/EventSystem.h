#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

class Component;
class GameObject;

// Turns the primary pointer into interface events: enter and exit as it moves over
// elements, down on the element a press lands on, up on that element when released, click
// when the release is over the same element, and begin-drag / drag / end-drag once a press
// has moved kDragThreshold pixels. Each event goes to the nearest object, from the element
// hit up through its parents, with a handler for it. Escape (the phone's back key) is
// reported to onBackKey's listeners. One event system serves a scene; it works once per
// frame, on its own Update or on the first question asked in the frame, so the board's
// world ray and the interface agree whichever runs first:
//   if (Input::GetMouseButtonDown(0) && !EventSystem::PointerPressConsumed()) PickUpUnit();
class EventSystem final : public Behaviour {
public:
    static constexpr float kDragThreshold = 5.0f;

    // The enabled event system, or null.
    static EventSystem* current();
    // Whether the pointer is over an interface element now (false without an event system).
    static bool IsPointerOverUI();
    // Whether the press that is going down, held or released this frame landed on the
    // interface: such a press belongs to the interface and the world must not take it.
    static bool PointerPressConsumed();

    bool IsPointerOverGameObject();
    // The element under the pointer at this frame's processing.
    GameObject* hovered() const { return m_hovered.Get(); }
    // The element that takes typed text (a focused input field), or null.
    GameObject* selected() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* object) { m_selected = object; }

    Event<> onBackKey;

    // Does this frame's work unless done already.
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateHover(GameObject* hit);
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);

    PointerEventData m_data;
    long m_processedFrame = -1;
    long m_releasedFrame = -1;
    bool m_pressOnUi = false;
    bool m_pressing = false;
    Ref<GameObject> m_hovered;
    Ref<GameObject> m_selected;
    std::vector<Ref<GameObject>> m_entered;
    Ref<GameObject> m_pressTarget;
    Ref<Component> m_downHandler;
    Ref<Component> m_clickHandler;
    Ref<Component> m_dragHandler;
};

}  // namespace engine

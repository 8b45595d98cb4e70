/*
 * Reads the pointer once per frame, finds the interface element under it and turns the result into
 * hover, press, drag, release and click calls. Process is the single entry: Update and the static
 * questions all go through it, and the first caller in a frame does the work for the rest. Press
 * fixes the click and drag handlers, which Drag and Release then use until the button comes up.
 * Handlers are kept as Refs and looked up again before each call, because game code may destroy or
 * disable them in between.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

// A component that is not a Behaviour has no enabled state to ask about, so it counts as live.
bool Live(const Component& component) {
    const Behaviour* behaviour = const_cast<Component&>(component).AsBehaviour();
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// The nearest component from object up through its parents that handles H.
template <typename H>
Component* FindHandler(GameObject* object) {
    for (Transform* step = object == nullptr ? nullptr : object->transform(); step != nullptr; step = step->parent()) {
        for (const auto& component : step->gameObject()->components()) {
            // A disabled handler is passed over and the search goes on, so a parent can take the
            // event in its place.
            if (dynamic_cast<H*>(component.get()) != nullptr && Live(*component)) return component.get();
        }
    }
    return nullptr;
}

// Resolves a stored component at the moment of the call, giving null if it is gone, disabled or
// does not implement H. The last case lets a drag handler leave out the begin and end interfaces.
template <typename H>
H* Handler(const Ref<Component>& component) {
    Component* live = component.Get();
    return live != nullptr && Live(*live) ? dynamic_cast<H*>(live) : nullptr;
}

// Innermost object first, up to the root; empty when nothing is hit. UpdateHover relies on this
// order for both its passes.
std::vector<Ref<GameObject>> Chain(GameObject* object) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* step = object == nullptr ? nullptr : object->transform(); step != nullptr; step = step->parent())
        chain.emplace_back(step->gameObject());
    return chain;
}

bool InChain(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

// Unlike FindHandler this does not climb: it calls each live handler on this one object, since
// UpdateHover already visits the parents itself.
template <typename H, auto Method>
void Notify(GameObject* object, const PointerEventData& data) {
    if (object == nullptr || !object->activeInHierarchy()) return;
    for (H* handler : object->GetComponents<H>()) {
        if (Live(dynamic_cast<Component&>(*handler))) (handler->*Method)(data);
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    if (!Runtime::Exists()) return nullptr;
    return static_cast<EventSystem*>(Runtime::Current().Instance<EventSystem>());
}

bool EventSystem::IsPointerOverUI() {
    EventSystem* system = current();
    return system != nullptr && system->IsPointerOverGameObject();
}

// Runs Process first, so a caller whose Update comes before the event system's still sees a press
// that began this frame.
bool EventSystem::PointerPressConsumed() {
    EventSystem* system = current();
    if (system == nullptr) return false;
    system->Process();
    return system->m_pressOnUi;
}

bool EventSystem::IsPointerOverGameObject() {
    Process();
    return m_hovered.Get() != nullptr;
}

void EventSystem::OnEnable() { Runtime::Current().SetInstance<EventSystem>(this); }

void EventSystem::OnDisable() {
    // Clears the slot only when it still holds this system, so disabling an old one does not
    // remove another that was enabled after it.
    if (current() == this) Runtime::Current().SetInstance<EventSystem>(nullptr);
}

void EventSystem::Update() { Process(); }

void EventSystem::Process() {
    const long frame = Time::frameCount();
    if (frame == m_processedFrame) return;
    // Set before any handler runs: a handler that asks IsPointerOverUI calls Process again, and
    // must return at the check above instead of sending the events twice.
    m_processedFrame = frame;
    // The answer outlives the release by the rest of its frame. A release in frame 10 leaves the
    // flag set for questions in frame 10; in frame 11, 10 < 11 clears it.
    if (!m_pressing && m_releasedFrame < frame) m_pressOnUi = false;

    const Vector3 pointer = Input::mousePosition();
    const Vector2 position{pointer.x, pointer.y};
    // Taken before position is overwritten, as it needs last frame's value.
    m_data.delta = position - m_data.position;
    m_data.position = position;
    GameObject* hit = UiRaycaster::Raycast(position);
    UpdateHover(hit);
    // Press, drag and release are tested in this order so that a button going down and up within
    // one frame still gives a whole press.
    if (Input::GetMouseButtonDown(0)) Press(hit);
    if (m_pressing && Input::GetMouseButton(0)) Drag();
    if (m_pressing && Input::GetMouseButtonUp(0)) Release(hit);
    if (Input::GetKeyDown(KeyCode::Escape)) onBackKey.Invoke();
}

// Exits go to every object the pointer left, innermost first; enters to every object it
// came into, outermost first; objects it is still over hear nothing.
void EventSystem::UpdateHover(GameObject* hit) {
    m_hovered = hit;
    m_data.pointerEnter = hit;
    std::vector<Ref<GameObject>> now = Chain(hit);
    if (now == m_entered) return;
    const std::vector<Ref<GameObject>> before = std::move(m_entered);
    // Stored before the handlers are called; the two loops below compare the local copies.
    m_entered = now;
    for (const Ref<GameObject>& left : before) {
        if (!InChain(now, left)) Notify<IPointerExitHandler, &IPointerExitHandler::OnPointerExit>(left.Get(), m_data);
    }
    for (auto came = now.rbegin(); came != now.rend(); ++came) {
        if (!InChain(before, *came))
            Notify<IPointerEnterHandler, &IPointerEnterHandler::OnPointerEnter>(came->Get(), m_data);
    }
}

void EventSystem::Press(GameObject* hit) {
    // Set even when nothing was hit, so the release of a press on the world is followed too; its
    // handlers are then null and no element hears of it.
    m_pressing = true;
    m_pressOnUi = hit != nullptr;
    m_data.pressPosition = m_data.position;
    m_pressTarget = hit;
    m_data.pointerPress = hit;
    m_data.dragging = false;
    // Must come before OnPointerDown: an InputField selects itself in that call, and clearing
    // afterwards would take its focus away again.
    m_selected.Reset();
    m_downHandler = FindHandler<IPointerDownHandler>(hit);
    m_clickHandler = FindHandler<IPointerClickHandler>(hit);
    m_dragHandler = FindHandler<IDragHandler>(hit);
    if (auto* handler = Handler<IPointerDownHandler>(m_downHandler)) handler->OnPointerDown(m_data);
}

void EventSystem::Drag() {
    // The event data holds a plain pointer, so it is renewed from the Ref in case the target was
    // destroyed since the last frame.
    m_data.pointerPress = m_pressTarget.Get();
    if (!m_data.dragging) {
        // Without a drag handler the press never becomes a drag, so it can still click however far
        // it has moved.
        if (m_dragHandler.Get() == nullptr) return;
        // Measured from the press position, not from the last frame, so slow movement adds up. A
        // move of (3, 4) is exactly 5 pixels and starts the drag.
        if (Vector2::Distance(m_data.position, m_data.pressPosition) < kDragThreshold) return;
        m_data.dragging = true;
        if (auto* handler = Handler<IBeginDragHandler>(m_dragHandler)) handler->OnBeginDrag(m_data);
    }
    // The frame that begins a drag also sends its first OnDrag; later calls come each frame the
    // button is held, even with a zero delta.
    if (auto* handler = Handler<IDragHandler>(m_dragHandler)) handler->OnDrag(m_data);
}

void EventSystem::Release(GameObject* hit) {
    m_pressing = false;
    // Lets Process keep m_pressOnUi for the remainder of this frame.
    m_releasedFrame = m_processedFrame;
    m_data.pointerPress = m_pressTarget.Get();
    // Searched from the pressed element, not from the one under the pointer, so a control hears
    // the release even when the pointer has left it.
    if (auto* handler = Handler<IPointerUpHandler>(FindHandler<IPointerUpHandler>(m_pressTarget.Get())))
        handler->OnPointerUp(m_data);
    // A press that became a drag, or that the window lost, clicks nothing.
    const bool clicks = !m_data.dragging && !Input::GetMouseButtonCancelled(0);
    // Compares handlers, not the elements hit: pressing a button's label and releasing on its icon
    // both lead up to the button and count as a click.
    if (clicks && m_clickHandler.Get() != nullptr && FindHandler<IPointerClickHandler>(hit) == m_clickHandler.Get()) {
        if (auto* handler = Handler<IPointerClickHandler>(m_clickHandler)) handler->OnPointerClick(m_data);
    }
    if (m_data.dragging) {
        if (auto* handler = Handler<IEndDragHandler>(m_dragHandler)) handler->OnEndDrag(m_data);
    }
    // Reset only after the up and end-drag calls, so those handlers can still see that the press
    // was a drag.
    m_data.dragging = false;
    m_data.pointerPress = nullptr;
    m_pressTarget.Reset();
    m_downHandler.Reset();
    m_clickHandler.Reset();
    m_dragHandler.Reset();
}

}  // namespace engine

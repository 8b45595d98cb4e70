/*
 * Turns reported events into down/up flags that last one frame and held state that lasts until a
 * release. Each event operation first logs the event, then lets the held state decide whether it
 * is a real change, so a repeated press or a stray release raises no flag. BeginFrame has to run
 * before a frame's events, or the flags of the previous frame would show again.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() {
    m_pointerDown = false;
    m_pointerUp = false;
    m_pointerCancelled = false;
    m_keysDown.reset();
    m_keysUp.reset();
    m_text.clear();
    m_events.clear();
}

void InputState::PointerDown(Vector2 screenPosition) {
    m_events.push_back({InputEvent::Kind::PointerDown, screenPosition, KeyCode::None, {}});
    m_pointerPosition = screenPosition;
    // A second press while held moves the position but is not a new press.
    if (m_pointerHeld) return;
    m_pointerDown = true;
    m_pointerHeld = true;
}

void InputState::PointerMove(Vector2 screenPosition) {
    m_events.push_back({InputEvent::Kind::PointerMove, screenPosition, KeyCode::None, {}});
    m_pointerPosition = screenPosition;
}

void InputState::PointerUp(Vector2 screenPosition) {
    m_events.push_back({InputEvent::Kind::PointerUp, screenPosition, KeyCode::None, {}});
    LetGoOfPointer(screenPosition);
}

void InputState::LetGoOfPointer(Vector2 screenPosition) {
    m_pointerPosition = screenPosition;
    if (!m_pointerHeld) return;
    m_pointerUp = true;
    m_pointerHeld = false;
}

void InputState::KeyDown(KeyCode key) {
    m_events.push_back({InputEvent::Kind::KeyDown, {}, key, {}});
    const std::size_t index = Index(key);
    // Key repeat can report a held key again; the held bit keeps that from reading as a fresh
    // press.
    if (key == KeyCode::None || m_keysHeld.test(index)) return;
    m_keysDown.set(index);
    m_keysHeld.set(index);
}

void InputState::KeyUp(KeyCode key) {
    m_events.push_back({InputEvent::Kind::KeyUp, {}, key, {}});
    LetGoOfKey(key);
}

void InputState::LetGoOfKey(KeyCode key) {
    const std::size_t index = Index(key);
    if (!m_keysHeld.test(index)) return;
    m_keysUp.set(index);
    m_keysHeld.reset(index);
}

void InputState::AddText(const std::string& utf8) {
    m_events.push_back({InputEvent::Kind::Text, {}, KeyCode::None, utf8});
    m_text += utf8;
}

// Reported as the one event it is: the releases it makes follow from the held state.
void InputState::ReleaseAll() {
    m_events.push_back({InputEvent::Kind::ReleaseAll, {}, KeyCode::None, {}});
    if (m_pointerHeld) {
        LetGoOfPointer(m_pointerPosition);
        // Set only if the pointer was held, so cancelled comes together with pointerUp and never
        // alone.
        m_pointerCancelled = true;
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (m_keysHeld.test(i)) LetGoOfKey(static_cast<KeyCode>(i));
    }
}

// The operation logs the event again, so a replayed frame ends up with the same events() as the
// recorded one. Do not pass elements of this object's own events(): appending may reallocate that
// vector.
void InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            PointerDown(event.point);
            break;
        case InputEvent::Kind::PointerMove:
            PointerMove(event.point);
            break;
        case InputEvent::Kind::PointerUp:
            PointerUp(event.point);
            break;
        case InputEvent::Kind::KeyDown:
            KeyDown(event.key);
            break;
        case InputEvent::Kind::KeyUp:
            KeyUp(event.key);
            break;
        case InputEvent::Kind::Text:
            AddText(event.text);
            break;
        case InputEvent::Kind::ReleaseAll:
            ReleaseAll();
            break;
    }
}

// Codes outside the name table share slot 0 with None; a negative one wraps to a huge size_t and
// lands there too. This keeps bitset::test from throwing.
std::size_t InputState::Index(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount ? index : 0;
}

// Owners are told apart by address and never dereferenced. If A and B both block, unblocking A
// leaves B's block in force.
void InputState::SetPointerBlocked(const void* owner, bool blocked) {
    const auto found = std::find(m_pointerBlockers.begin(), m_pointerBlockers.end(), owner);
    if (blocked && found == m_pointerBlockers.end()) m_pointerBlockers.push_back(owner);
    if (!blocked && found != m_pointerBlockers.end()) m_pointerBlockers.erase(found);
}

}  // namespace engine

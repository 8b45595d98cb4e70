#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

#include <bitset>
#include <string>
#include <vector>

namespace engine {

// The input of one frame as the sources report it: the primary pointer (mouse button 0 or
// the first finger) and the keyboard. Sources call the event operations while input is
// polled; game code reads the results through Input. A press and a release inside one
// frame count as both "went down" and "went up", so a quick tap is never lost.
class InputState {
public:
    // Starts a frame: this frame's down/up flags and text are cleared, held state stays.
    void BeginFrame();

    // Pointer positions are screen pixels, (0, 0) bottom left, y up.
    void PointerDown(Vector2 screenPosition);
    void PointerMove(Vector2 screenPosition);
    void PointerUp(Vector2 screenPosition);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void AddText(const std::string& utf8);
    // Lets go of everything held (a window that loses focus never sees the releases). A
    // pointer let go this way also reads as cancelled this frame, so a drag can tell a
    // real release from the window going away.
    void ReleaseAll();

    // Something covering the whole screen (a fade between scenes) holds the pointer back:
    // while any owner blocks it, presses and holds read as absent. Releases still pass, so
    // nothing stays grabbed. Each owner blocks once, however often it asks.
    void SetPointerBlocked(const void* owner, bool blocked);
    bool pointerBlocked() const { return !m_pointerBlockers.empty(); }

    bool pointerDown() const { return m_pointerDown; }
    bool pointerHeld() const { return m_pointerHeld; }
    bool pointerUp() const { return m_pointerUp; }
    bool pointerCancelled() const { return m_pointerCancelled; }
    Vector2 pointerPosition() const { return m_pointerPosition; }

    bool keyDown(KeyCode key) const { return m_keysDown.test(Index(key)); }
    bool keyHeld(KeyCode key) const { return m_keysHeld.test(Index(key)); }
    bool keyUp(KeyCode key) const { return m_keysUp.test(Index(key)); }
    bool anyKeyDown() const { return m_keysDown.any() || m_pointerDown; }
    const std::string& text() const { return m_text; }

    // Every event reported since the frame began, in order, as the sources reported them.
    const std::vector<InputEvent>& events() const { return m_events; }
    // Feeds one event in through the operation that reports it.
    void Apply(const InputEvent& event);

private:
    static constexpr std::size_t kKeyCount = EnumNames<KeyCode>::names.size();
    static std::size_t Index(KeyCode key);
    void LetGoOfPointer(Vector2 screenPosition);
    void LetGoOfKey(KeyCode key);

    bool m_pointerDown = false;
    bool m_pointerHeld = false;
    bool m_pointerUp = false;
    bool m_pointerCancelled = false;
    Vector2 m_pointerPosition;
    std::bitset<kKeyCount> m_keysDown;
    std::bitset<kKeyCount> m_keysHeld;
    std::bitset<kKeyCount> m_keysUp;
    std::string m_text;
    std::vector<InputEvent> m_events;
    std::vector<const void*> m_pointerBlockers;
};

}  // namespace engine

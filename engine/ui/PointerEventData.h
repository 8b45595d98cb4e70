#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// What the event system tells a handler about the primary pointer: where it is, how far it
// moved this frame, where the press began, what lies under it and what the press landed on.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    bool dragging = false;
};

}  // namespace engine

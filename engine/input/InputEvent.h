#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace engine {

// One thing a source reported while input was polled, as InputState received it: what a
// recorder keeps so that the same frames can be fed the same input again.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, ReleaseAll };

    Kind kind = Kind::PointerMove;
    // Screen pixels, for the pointer kinds.
    Vector2 point;
    KeyCode key = KeyCode::None;
    std::string text;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::InputEvent::Kind> {
    static constexpr std::array names{"press", "move", "release", "keydown", "keyup", "text", "focuslost"};
};

#pragma once

#include "engine/ui/UiElementSpec.h"

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane::Brasswing {

// The rows of a list that a screen rebuilds from scratch: old rows leave the list at once
// (their objects go at the end of the frame), so the list's layout and counts read right
// straight after a rebuild.
class UiRows {
public:
    static void Clear(engine::Transform* list);
    // A new row built from the template under list, at local position zero and scale one.
    static engine::GameObject* Add(const engine::UiElementSpec& row, engine::Transform* list);
    // The element named name anywhere in the layout (depth first), or null: dialogs keep
    // their row templates inside their own layout.
    static const engine::UiElementSpec* FindSpec(const engine::UiElementSpec& layout, std::string_view name);
};

}  // namespace Corvane::Brasswing

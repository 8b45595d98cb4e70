#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/Dialog.h"

#include <string_view>

namespace Corvane::Brasswing {

// How the HUD's code reaches the elements of its layouts: by name, anywhere below a root.
class HudElement {
public:
    // The component T of the first element named name below root, or null.
    template <typename T>
    static T* Get(const engine::Transform* root, std::string_view name) {
        if (root == nullptr) return nullptr;
        engine::Transform* found = Dialog::FindElement(*root, name);
        return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
    }
};

}  // namespace Corvane::Brasswing

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/Dialog.h"

#include <string_view>

namespace engine {
class RectTransform;
}

namespace Corvane::Brasswing {

// The lists of the menu's dialogs: rows made from a named layout of the dialog assets under
// a list's content, and rebuilt from scratch on every update.
class DialogList {
public:
    // Where the rows of the scroll view named name inside root go (its content), or null.
    static engine::RectTransform* Content(const engine::Transform& root, std::string_view name);
    // Takes every row down at once: switched off now, so a row stops listening before the
    // new rows are made, and destroyed at the end of the frame.
    static void Clear(engine::RectTransform* content);
    // A new row made from the named layout under content, at local position zero and scale
    // one; null, with an error line, without the layout or the dialog manager.
    static engine::GameObject* AddRow(engine::RectTransform* content, std::string_view layout);

    // The component T on the element named name below root, or null.
    template <typename T>
    static T* Find(const engine::Transform& root, std::string_view name) {
        engine::Transform* found = Dialog::FindElement(root, name);
        return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
    }
};

}  // namespace Corvane::Brasswing

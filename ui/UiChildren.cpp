/*
 * Detaches, hides and queues for destruction each child of a transform, walking a copy because
 * SetParent takes entries out of the parent's own list.
 */
#include "ui/UiChildren.h"

#include "engine/core/GameObject.h"

#include <vector>

namespace Corvane::Brasswing {

void UiChildren::Clear(engine::Transform* parent) {
    if (parent == nullptr) return;
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) {
        child->gameObject()->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child->gameObject());
    }
}

}  // namespace Corvane::Brasswing

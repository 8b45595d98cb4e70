/*
 * Limits a group's alpha and decides whether controls react by walking from an object up through
 * its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float value) { m_alpha = std::clamp(value, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* step = object.transform(); step != nullptr; step = step->parent()) {
        const CanvasGroup* group = step->gameObject()->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->isActiveAndEnabled()) continue;
        // Tested before ignoreParentGroups, so a group that is off refuses even when it shuts out
        // those above.
        if (!group->interactable()) return false;
        if (group->ignoreParentGroups()) return true;
    }
    return true;
}

}  // namespace engine

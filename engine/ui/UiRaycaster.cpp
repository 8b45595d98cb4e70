/*
 * Runs the paint order backwards, canvases and siblings alike, so the first element to accept the
 * point is the one drawn on top. The search goes down to the deepest children first and tests an
 * element's own graphics only once they have all declined.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

GameObject* UiRaycaster::Raycast(Vector2 screenPoint) {
    // The rectangles tested below come from the last layout, so pending changes are applied first.
    UiSystem::EnsureLayout();
    const std::vector<Canvas*> canvases = UiSystem::CanvasesInDrawOrder();
    for (auto each = canvases.rbegin(); each != canvases.rend(); ++each) {
        const RectTransform* root = (*each)->rectTransform();
        if (root == nullptr) continue;
        if (GameObject* hit = HitInside(*root, screenPoint)) return hit;
    }
    return nullptr;
}

GameObject* UiRaycaster::HitInside(const RectTransform& element, Vector2 point) {
    GameObject* object = element.gameObject();
    if (!object->activeInHierarchy()) return nullptr;
    if (const auto* group = object->GetComponent<CanvasGroup>();
        group != nullptr && group->enabled() && !group->blocksRaycasts())
        return nullptr;
    const UiRect& rect = element.laidOutRect();
    // Children may reach beyond a parent that does not clip, so they are tried even when the point
    // misses the parent itself.
    if (!element.clipsChildren() || rect.Contains(point)) {
        const std::vector<RectTransform*> children = UiLayout::Children(element);
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (GameObject* hit = HitInside(**child, point)) return hit;
        }
    }
    if (!rect.Contains(point)) return nullptr;
    for (const auto& component : object->components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->enabled() && graphic->raycastTarget()) return object;
    }
    return nullptr;
}

}  // namespace engine

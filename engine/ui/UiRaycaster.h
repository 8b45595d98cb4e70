#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
class RectTransform;

// Finds the interface element under a screen point: the top canvas first (highest sorting
// order, then the later one), and inside it the element drawn last, so children before
// their parent and later siblings before earlier ones. Only active elements with an enabled
// raycast-target graphic are hit; a canvas group that does not block raycasts lets the
// point through its whole subtree, and clipping elements hide what lies outside them.
class UiRaycaster {
public:
    // The element hit, or null when the point lies on no interface.
    static GameObject* Raycast(Vector2 screenPoint);

private:
    static GameObject* HitInside(const RectTransform& element, Vector2 point);
};

}  // namespace engine

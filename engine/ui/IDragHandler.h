#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told every frame the dragging pointer moves; the element that takes drags also owns the press's drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace engine

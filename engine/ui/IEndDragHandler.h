#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when the dragging pointer is released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine

#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when a press on the element has moved far enough to become a drag.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace engine

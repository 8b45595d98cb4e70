#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when a press lands on the element or a child that does not take it itself.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace engine

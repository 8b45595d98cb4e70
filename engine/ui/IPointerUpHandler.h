#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told, on the element the press went down on, when that press is released anywhere.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace engine

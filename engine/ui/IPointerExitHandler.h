#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when the pointer leaves the element and all of its children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

}  // namespace engine

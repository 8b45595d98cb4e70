#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when the pointer comes over the element or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

}  // namespace engine

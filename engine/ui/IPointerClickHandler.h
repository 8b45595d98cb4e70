#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Told when a press goes down and up on the same element without becoming a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine

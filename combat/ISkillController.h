#pragma once

#include "engine/core/Event.h"

namespace Corvane::Brasswing {

// One collected skill as the enemies see it: whether it is running now, and the moments it
// starts and stops. The skills' module implements it.
class ISkillController {
public:
    virtual ~ISkillController() = default;

    virtual bool IsTriggered() const = 0;
    virtual engine::Event<>& OnTrigger() = 0;
    virtual engine::Event<>& OnStop() = 0;
};

}  // namespace Corvane::Brasswing

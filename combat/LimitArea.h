#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ITriggerListener.h"

namespace Corvane::Brasswing {

// The play area: whatever leaves it is deactivated (a pooled object goes back to its pool).
class LimitArea : public engine::Behaviour, public engine::ITriggerListener {
public:
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Corvane::Brasswing

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ITriggerListener.h"

namespace Corvane::Brasswing {

// The last line behind the shield: an enemy that reaches it loses the level, whatever the
// shield has left.
class BattleWall : public engine::Behaviour, public engine::ITriggerListener {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Corvane::Brasswing

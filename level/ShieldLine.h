#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/ITriggerListener.h"
#include "level/ILevelShield.h"

namespace Corvane::Brasswing {

// Stands in for the shield until it exists: the line where enemies leave the field. Each
// lane walker that reaches its trigger is taken off the field and counted as gone from its
// wave, as a death would be. It has no durability, so a level start has nothing to restore.
class ShieldLine : public engine::Behaviour, public engine::ITriggerListener, public ILevelShield {
public:
    // Enemies that reached the line since the scene started.
    int reached() const { return m_reached; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void LoadStats() override {}

private:
    int m_reached = 0;
};

}  // namespace Corvane::Brasswing

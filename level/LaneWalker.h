#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Stands in for an enemy until the enemies' own behaviour exists: walks left along its lane
// at a steady speed while the level is being played and stands still otherwise. Needs a
// Rigidbody2D on its object.
class LaneWalker : public engine::Behaviour {
public:
    explicit LaneWalker(float speed) : m_speed(speed) {}

    float speed() const { return m_speed; }

    void FixedUpdate() override;

private:
    float m_speed;
};

}  // namespace Corvane::Brasswing

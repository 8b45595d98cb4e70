#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Moves its object along x at a steady speed (negative: leftward) and starts it again at
// fromX once it has passed toX: enemies and bullets of a still picture of the battle that
// keeps moving, with no game running.
class LoopingMover : public engine::Behaviour {
public:
    LoopingMover(float speed, float fromX, float toX) : m_speed(speed), m_fromX(fromX), m_toX(toX) {}

    void Update() override;

private:
    float m_speed;
    float m_fromX;
    float m_toX;
};

}  // namespace Corvane::Brasswing

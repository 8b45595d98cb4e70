/*
 * Scales each step by the frame time, so the pace does not depend on the frame rate.
 */
#include "level/LoopingMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Corvane::Brasswing {

void LoopingMover::Update() {
    engine::Vector3 position = transform()->position();
    position.x += m_speed * engine::Time::deltaTime();
    const bool leftward = m_speed < 0.0f;
    // The direction decides which side of toX is past it; any overshoot is dropped.
    if (leftward ? position.x < m_toX : position.x > m_toX) position.x = m_fromX;
    transform()->SetPosition(position);
}

}  // namespace Corvane::Brasswing

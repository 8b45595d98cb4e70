#include "skills/FireballController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Corvane::Brasswing {

void FireballController::Move() {
    if (m_target.Get() == nullptr) return;
    m_curSpeed = DrawSpeed();
    const engine::Vector2 position = transform()->position().xy();
    const engine::Vector2 targetPosition = m_target->position().xy();
    const float distance = (targetPosition - position).magnitude();
    DealDamage(distance);
    if (!gameObject()->activeSelf()) return;
    const float step = engine::Time::deltaTime() * m_curSpeed;
    if (IsTargetAlive()) {
        const engine::Vector2 direction = distance < 1e-5f ? engine::Vector2{} : (targetPosition - position) / distance;
        // Never past the target: a step longer than the gap would leave the fireball
        // swinging to and fro around the enemy without ever coming close enough to hit.
        transform()->Translate(direction * std::min(step, distance));
    } else {
        transform()->Translate(transform()->right() * step);
    }
}

}  // namespace Corvane::Brasswing

/*
 * Steers the missile by forces on its body. Enabling clears the last flight's state, Init draws
 * the speed, and each Move picks a direction and pushes; only a living target can be dealt damage.
 */
#include "skills/HomingMissleController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <numbers>

namespace Corvane::Brasswing {

void HomingMissleController::Awake() { m_rb = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void HomingMissleController::OnEnable() {
    m_isHaveTarget = false;
    m_startingDirection = {};
    // A pooled missile must not start with the last flight's velocity.
    if (m_rb != nullptr) m_rb->SetVelocity({});
}

void HomingMissleController::Init(engine::Transform* target, float damage) {
    SkillBullet::Init(target, damage);
    m_speed = DrawSpeed();
}

void HomingMissleController::Move() {
    if (m_rb == nullptr) return;
    engine::Transform* target = m_target.Get();
    if (target == nullptr) {
        m_targetDirection = {1.0f, 0.0f};
        ForceHandle(m_targetDirection);
        return;
    }
    if (!IsTargetAlive()) {
        ForceHandle(m_startingDirection);
        return;
    }
    const engine::Vector2 offset = target->position().xy() - transform()->position().xy();
    const float distance = offset.magnitude();
    const engine::Vector2 direction = distance < 1e-5f ? engine::Vector2{} : offset / distance;
    m_targetDirection = direction;
    // Set once per flight, so later turns do not overwrite the direction kept for when the enemy
    // dies.
    if (!m_isHaveTarget) {
        m_isHaveTarget = true;
        m_startingDirection = direction;
    }
    ForceHandle(direction);
    DealDamage(DistanceToTarget());
}

void HomingMissleController::ForceHandle(engine::Vector2 direction) {
    const engine::Vector2 velocity = m_rb->velocity();
    // The force is the gap between wanted and present velocity: with speed 10 along x and a
    // velocity of (4, 0) it is (6, 0).
    m_rb->AddForce(direction * m_speed - velocity);
    const float angle = std::atan2(velocity.y, velocity.x) * 180.0f / std::numbers::pi_v<float>;
    // Flying straight up gives 90 from atan2 and so a rotation of 0.
    transform()->SetRotation(angle - 90.0f);
}

}  // namespace Corvane::Brasswing

/*
 * Casts a ray toward negative x each physics step and keeps only whether it hit the target layer.
 * The answer is replaced each step, so it falls back to false once nothing is in reach.
 */
#include "combat/ShieldDetection.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace Corvane::Brasswing {

void ShieldDetection::Configure(int targetLayer, float detectDistance, engine::Vector3 offset) {
    m_targetLayer = targetLayer;
    m_detectDistance = detectDistance;
    m_offset = offset;
}

void ShieldDetection::FixedUpdate() {
    const engine::Vector3 position = transform()->position();
    const engine::Vector2 origin{position.x + m_offset.x, position.y + m_offset.y};
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, {-1.0f, 0.0f}, m_detectDistance, m_targetLayer);
    m_isDetected = static_cast<bool>(hit);
}

}  // namespace Corvane::Brasswing

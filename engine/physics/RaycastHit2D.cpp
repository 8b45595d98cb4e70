/*
 * Answers follow-up questions about a hit by asking the struck collider on each call, so a hit
 * that has lost its collider gives null instead of a stale Transform or rigidbody.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

RaycastHit2D::RaycastHit2D(Collider2D* collider, Vector2 point, Vector2 normal, float distance, float fraction)
    : m_collider(collider), m_point(point), m_normal(normal), m_distance(distance), m_fraction(fraction) {}

Transform* RaycastHit2D::transform() const {
    const Collider2D* hit = collider();
    return hit != nullptr ? hit->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    const Collider2D* hit = collider();
    return hit != nullptr ? hit->attachedRigidbody() : nullptr;
}

}  // namespace engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// What a ray met: the collider, the world point where the ray entered it, the surface
// normal there, the distance from the origin and the same as a fraction of the ray's
// length. Tests false when nothing was hit, and also once the collider is destroyed, so a
// kept hit never names a freed collider.
class RaycastHit2D {
public:
    RaycastHit2D() = default;
    RaycastHit2D(Collider2D* collider, Vector2 point, Vector2 normal, float distance, float fraction);

    Collider2D* collider() const { return m_collider.Get(); }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
    Vector2 point() const { return m_point; }
    Vector2 normal() const { return m_normal; }
    float distance() const { return m_distance; }
    float fraction() const { return m_fraction; }

    explicit operator bool() const { return collider() != nullptr; }

private:
    Ref<Collider2D> m_collider;
    Vector2 m_point;
    Vector2 m_normal;
    float m_distance = 0.0f;
    float m_fraction = 0.0f;
};

}  // namespace engine

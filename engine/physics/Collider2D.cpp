/*
 * Forwards a collider's enable, disable and destroy events to the physics world, and asks it for a
 * rebuild when the offset or trigger flag changes. A null m_fixture means there is no shape to
 * query, rebuild or forget.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    if (m_fixture != nullptr) PhysicsWorld::Get().ForgetCollider(*this);
}

void Collider2D::SetOffset(Vector2 value) {
    m_offset = value;
    RefreshShape();
}

void Collider2D::SetIsTrigger(bool value) {
    m_isTrigger = value;
    RefreshShape();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* body = gameObject()->GetComponent<Rigidbody2D>();
    // A disabled body counts as none.
    return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return m_fixture != nullptr && PhysicsWorld::Get().ContainsPoint(*this, point);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider2D::OnDisable() { PhysicsWorld::Get().RemoveCollider(*this); }

void Collider2D::OnDestroy() { PhysicsWorld::Get().OnColliderDestroyed(*this); }

void Collider2D::RefreshShape() {
    // Without a fixture, the new value simply stays in its field.
    if (m_fixture != nullptr) PhysicsWorld::Get().RebuildCollider(*this);
}

}  // namespace engine

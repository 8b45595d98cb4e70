#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Rigidbody2D;

// The shape of an object for physics queries, triggers and collisions. While enabled on an
// active object it lives in the physics world: on the body of the object's Rigidbody2D, or
// on a static body of its own when the object has none. A trigger reports contacts
// (ITriggerListener) instead of colliding. Size, offset and radius are in the object's
// local space and follow its world scale.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 value);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value);

    // The enabled Rigidbody2D on this object, or null when the collider is static.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the point (world x-y) lies inside the shape, wherever the object stands now.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Adds this collider's shape, scaled by the world scale and placed by the offset, to the
    // body.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 scale) const = 0;
    // Rebuilds the shape after one of its properties changed.
    void RefreshShape();

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;
    b2Fixture* m_fixture = nullptr;
    // The fixture's broad-phase proxy, once looked up (-1 before).
    int m_proxy = -1;
    int m_syncedLayer = 0;
    Vector2 m_offset;
    bool m_isTrigger = false;
};

}  // namespace engine

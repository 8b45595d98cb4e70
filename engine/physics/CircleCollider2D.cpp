/*
 * Turns a radius and offset in local units into a scaled Box2D circle, and rebuilds it when the
 * radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    m_radius = value;
    RefreshShape();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 scale) const {
    // A radius of 0.5 under scale (2, -3) takes the factor 3 and becomes 1.5.
    const float largerScale = std::fmax(std::fabs(scale.x), std::fabs(scale.y));
    b2CircleShape shape;
    shape.m_radius = std::fmax(std::fabs(m_radius) * largerScale, PhysicsWorld::kMinimumExtent);
    shape.m_p.Set(offset().x * scale.x, offset().y * scale.y);
    definition.shape = &shape;
    return body.CreateFixture(&definition);
}

}  // namespace engine

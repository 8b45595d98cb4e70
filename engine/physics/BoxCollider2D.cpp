#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
    m_size = value;
    RefreshShape();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 scale) const {
    // A flat box has no area, which Box2D's mass computation refuses: keep a sliver.
    const float halfWidth = std::fmax(std::fabs(m_size.x * scale.x) * 0.5f, PhysicsWorld::kMinimumExtent);
    const float halfHeight = std::fmax(std::fabs(m_size.y * scale.y) * 0.5f, PhysicsWorld::kMinimumExtent);
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight, b2Vec2(offset().x * scale.x, offset().y * scale.y), 0.0f);
    definition.shape = &shape;
    return body.CreateFixture(&definition);
}

}  // namespace engine

#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of the given radius (local units) centred on the offset; a non-uniform scale
// uses its larger axis.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 scale) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine

#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of the given size (local units) centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 value);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& definition, Vector2 scale) const override;

private:
    Vector2 m_size = Vector2::one();
};

}  // namespace engine

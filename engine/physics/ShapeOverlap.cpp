/*
 * Tests two placed shapes by measuring the gap between their cores with b2Distance and comparing
 * it with the radii that count as solid.
 */
#include "engine/physics/ShapeOverlap.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace engine {
namespace {

// Circles keep their radius as part of the shape; polygons only carry a collision skin.
float SolidRadius(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f; }

constexpr float kTouchTolerance = 1e-6f;

}  // namespace

bool ShapesOverlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = placeA;
    input.transformB = placeB;
    // Radii stay out of the measurement because a polygon's is only skin. Circles of radius 1 and
    // 2 thus overlap up to a centre distance of 3, plus the tolerance.
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= SolidRadius(a) + SolidRadius(b) + kTouchTolerance;
}

bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    return ShapesOverlap(*a.GetShape(), a.GetBody()->GetTransform(), *b.GetShape(), b.GetBody()->GetTransform());
}

}  // namespace engine

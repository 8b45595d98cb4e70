#pragma once

struct b2Transform;
class b2Fixture;
class b2Shape;

namespace engine {

// Whether two placed shapes overlap (touching counts). Unlike b2TestOverlap it ignores the
// thin skin Box2D keeps around polygons, so a box overlaps exactly where it is drawn.
bool ShapesOverlap(const b2Shape& a, const b2Transform& placeA, const b2Shape& b, const b2Transform& placeB);
bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b);

}  // namespace engine

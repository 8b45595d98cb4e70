/*
 * Builds, chains and inverts the 2D transforms that place recipe shapes on the canvas. Make turns
 * placement values into a transform, Then chains it into an outer one, and ApplyInverse takes a
 * canvas point back to the shape's own coordinates.
 */
#include "engine/render/RecipeShape.h"

#include <cmath>
#include <numbers>

namespace engine {

RecipeShape::Point RecipeShape::Affine::ApplyInverse(Point p) const {
    const float determinant = a * d - b * c;
    // A transform with scale 0 has no inverse, so the result is (0, 0) instead of a division by
    // zero.
    if (std::fabs(determinant) < 1e-12f) return {};
    const float x = p.x - tx;
    const float y = p.y - ty;
    return {(d * x - c * y) / determinant, (-b * x + a * y) / determinant};
}

// A mirror flip makes the determinant negative: scale 2 flipped gives -4, and still 2 here.
float RecipeShape::Affine::Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

RecipeShape::Affine RecipeShape::Affine::Then(const Affine& outer) const {
    // This transform acts first, then outer.
    Affine result;
    result.a = outer.a * a + outer.c * b;
    result.b = outer.b * a + outer.d * b;
    result.c = outer.a * c + outer.c * d;
    result.d = outer.b * c + outer.d * d;
    result.tx = outer.a * tx + outer.c * ty + outer.tx;
    result.ty = outer.b * tx + outer.d * ty + outer.ty;
    return result;
}

RecipeShape::Affine RecipeShape::Affine::Make(Point at, float rotationDegrees, float scale, bool flipX, Point pivot) {
    // Canvas y points down, so a positive angle turns clockwise on screen.
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians) * scale;
    const float sine = std::sin(radians) * scale;
    const float mirror = flipX ? -1.0f : 1.0f;
    Affine result;
    result.a = cosine * mirror;
    result.b = sine * mirror;
    result.c = -sine;
    result.d = cosine;
    // Subtracting the turned and scaled pivot makes pivot land on at.
    const Point movedPivot{result.a * pivot.x + result.c * pivot.y, result.b * pivot.x + result.d * pivot.y};
    result.tx = at.x - movedPivot.x;
    result.ty = at.y - movedPivot.y;
    return result;
}

}  // namespace engine

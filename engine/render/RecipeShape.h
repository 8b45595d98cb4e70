#pragma once

#include "engine/render/RecipePaint.h"

#include <vector>

namespace engine {

// One primitive of a sprite recipe, in the recipe's canvas pixels (origin top-left, y
// down). References to other recipes are already flattened into primitives with a
// transform by the time a shape reaches the rasteriser.
struct RecipeShape {
    enum class Kind { Circle, Ellipse, RoundedRect, Polygon, Capsule };

    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    // Maps the shape's own coordinates to canvas coordinates: x' = a·x + c·y + tx,
    // y' = b·x + d·y + ty. Only rotations, uniform scales and mirror flips are built, so
    // distances scale by one factor.
    struct Affine {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

        Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Point ApplyInverse(Point p) const;
        float Scale() const;
        // This transform applied after inner.
        Affine Then(const Affine& outer) const;
        static Affine Make(Point at, float rotationDegrees, float scale, bool flipX, Point pivot);
    };

    Kind kind = Kind::Circle;
    // Circle, ellipse and rectangle centre; capsule start.
    Point center;
    // Circle radius in radii.x; ellipse radii; rectangle half size.
    Point radii;
    // Capsule end.
    Point end;
    // Rectangle corner radius or capsule radius.
    float corner = 0.0f;
    std::vector<Point> points;

    RecipePaint fill;
    RecipePaint outline;
    float outlineWidth = 0.0f;
    // Extra softness of the edge in canvas pixels (glows, shadows).
    float feather = 0.0f;
    float opacity = 1.0f;

    // Canvas placement: the shape's rotation and the placement of any recipe it came from.
    Affine transform;
};

}  // namespace engine

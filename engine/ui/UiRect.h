#pragma once

#include "engine/core/Vector2.h"

#include <algorithm>

namespace engine {

// A rectangle of the interface in screen pixels of the logical resolution, (0, 0) bottom
// left, y up: its min corner and its size.
struct UiRect {
    Vector2 min;
    Vector2 size;

    constexpr Vector2 max() const { return min + size; }
    constexpr Vector2 center() const { return min + size * 0.5f; }
    constexpr bool empty() const { return size.x <= 0.0f || size.y <= 0.0f; }
    // Edges count as inside on the min side only, so two rectangles that share an edge
    // never both contain a point on it.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    UiRect Intersect(const UiRect& other) const {
        const Vector2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
        const Vector2 high{std::min(max().x, other.max().x), std::min(max().y, other.max().y)};
        return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
    }
    constexpr bool operator==(const UiRect&) const = default;
};

// Component-wise product, the way anchors and pivots pick a point of a size.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace engine

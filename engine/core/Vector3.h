/*
 * The three-component counterpart of Vector2, with the same split between value-returning and
 * in-place operators. A Vector2 converts to it implicitly, while the way back is the explicit
 * xy(), so depth is not dropped unnoticed.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

namespace engine {

// A world position: x and y on the plane, z kept for callers that carry depth along.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // z keeps its default of 0, so a 2D value can be passed wherever a Vector3 is expected.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: implicit like the engine's own vectors

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        const float length = magnitude();
        // Lengths up to the threshold give the zero vector instead of a division by almost
        // nothing.
        return length > 1e-12f ? Vector3{x / length, y / length, z / length} : Vector3{};
    }
    // Depth counts: from the origin to (3, 4, 12) is 13, whereas the distance on the plane, taken
    // through xy(), is 5.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Interpolates z as well, and leaves t unclamped.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine

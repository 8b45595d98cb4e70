/*
 * A two-float value type whose arithmetic returns new vectors, while the compound operators change
 * the vector in place. Length-based helpers go through magnitude and its square root, so they are
 * not constexpr; the rest can be evaluated at compile time.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or direction in the 2D world (world units) or on screen (pixels).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; to test against a radius, compare with the radius squared.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // The unit vector in this direction; zero for a zero vector.
    Vector2 normalized() const {
        const float length = magnitude();
        // The threshold keeps a near-zero length out of the division; (3, 4) has length 5 and
        // gives (0.6, 0.8).
        return length > 1e-12f ? Vector2{x / length, y / length} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped, so values outside 0 to 1 extrapolate: from (0, 0) to (2, 0), t = 1.5 gives
    // (3, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares components exactly, without a tolerance, so results that differ only by rounding
    // are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine

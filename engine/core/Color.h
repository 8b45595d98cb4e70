/*
 * Describes a colour as four floats, opaque white by default, with compile-time constants;
 * FromBytes divides each 8-bit channel by 255, so 51 becomes 0.2 and an omitted alpha becomes 1.0.
 */
#pragma once

#include <cstdint>

namespace engine {

// An RGBA colour with channels in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine

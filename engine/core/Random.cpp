/*
 * Draws whole numbers, floats and points from the current Runtime's generator, so InitState with a
 * given seed makes the sequence repeatable. Every draw goes through Below.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

#include <limits>
#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() { return Runtime::Current().random(); }

// A uniform integer below bound without modulo bias.
std::uint64_t Below(std::uint64_t bound) {
    // The bound must not be zero. Draws at or above the largest multiple of it that fits are
    // redrawn; for bound 10 these are the top six 64-bit values.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t draw = 0;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return draw % bound;
}
}  // namespace

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. Range(3, 7) has span 4 and gives 3
    // to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    return static_cast<float>(static_cast<double>(Below(kSteps + 1)) / static_cast<double>(kSteps));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::insideUnitSphere() {
    // Redraws points outside the sphere, which keeps the accepted ones evenly spread; pulling them
    // onto the surface would not.
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.0f) return point;
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.sqrMagnitude() <= 1.0f) return point;
    }
}

}  // namespace engine

/*
 * Folds values into one running 64-bit hash, so that two game states can be compared by a single
 * number. The typed Add overloads bring each value to a fixed form and pass its bytes to AddBytes,
 * which mixes them in the manner of FNV-1a. The result depends on the order of the calls.
 */
#include "engine/core/StateHash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

StateHash& StateHash::Add(std::uint64_t value) {
    AddBytes(&value, sizeof value);
    return *this;
}

// Widened with its sign, so -1 becomes 64 set bits.
StateHash& StateHash::Add(int value) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }

StateHash& StateHash::Add(bool value) { return Add(static_cast<std::uint64_t>(value ? 1 : 0)); }

StateHash& StateHash::Add(float value) {
    // Negative zero compares equal to zero but has other bits; this gives both the same pattern.
    if (value == 0.0f) value = 0.0f;
    // NaN has many bit patterns, so they are all reduced to one.
    if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Add(static_cast<std::uint64_t>(bits));
}

StateHash& StateHash::Add(std::string_view text) {
    // The length goes first so that "ab" then "c" hashes differently from "a" then "bc".
    Add(static_cast<std::uint64_t>(text.size()));
    AddBytes(text.data(), text.size());
    return *this;
}

StateHash& StateHash::AddWorld() {
    const World& world = World::Get();
    Add(static_cast<std::uint64_t>(world.ObjectCount()));
    // The hash follows the order in which FindObjects lists the objects, so the same objects in
    // another order generally give another value.
    for (const GameObject* object : world.FindObjects([](const GameObject&) { return true; })) {
        const Vector3 position = object->transform()->position();
        Add(std::string_view(object->name())).Add(position.x).Add(position.y).Add(position.z);
    }
    return *this;
}

void StateHash::AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        m_value ^= bytes[i];
        m_value *= 1099511628211ULL;
    }
}

}  // namespace engine

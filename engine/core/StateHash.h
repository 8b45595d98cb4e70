#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// A fingerprint of the game's state at one moment, for proving that two runs went the
// same way and that a recorded replay matches its recording. Values are folded
// in order with 64-bit FNV-1a; floats by their exact bits, so the smallest drift shows.
class StateHash {
public:
    StateHash& Add(std::uint64_t value);
    StateHash& Add(int value);
    StateHash& Add(bool value);
    // -0 counts as 0 and every NaN as one NaN: they compare equal, so they hash equal.
    StateHash& Add(float value);
    StateHash& Add(std::string_view text);
    // Every active object of the world in creation order (name and world position), and
    // how many objects exist in all, active or not.
    StateHash& AddWorld();

    std::uint64_t value() const { return m_value; }

private:
    void AddBytes(const void* data, std::size_t size);

    std::uint64_t m_value = 14695981039346656037ULL;
};

}  // namespace engine

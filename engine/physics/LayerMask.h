#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of physics layers, one bit per layer (layer n is bit n), and the names of the
// layers, kept by the Runtime's physics world. There are 32 layers; the first few carry the
// usual built-in names ("Default", "Ignore Raycast", "UI" ...), the game names the others
// at start-up.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks are authored and passed as plain ints
    constexpr operator int() const { return value; }  // NOLINT

    static constexpr int kLayerCount = 32;

    // The layer's bit; 0 for a number outside 0–31, so such an object is in no mask.
    static constexpr unsigned Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? 1u << static_cast<unsigned>(layer) : 0u;
    }
    constexpr bool Contains(int layer) const { return (static_cast<unsigned>(value) & Bit(layer)) != 0; }

    // The number of the layer with that name; -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty when it has none or the number is out of range.
    static std::string LayerToName(int layer);
    // Names a layer (an empty name clears it). A number outside 0–31 is reported and ignored.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers. Unknown names are reported and add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine

/*
 * Translates between layer names, layer numbers and bit masks, using the name table held by the
 * physics world. GetMask resolves its names through NameToLayer, and Bit doubles as the range
 * check before the table is indexed.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() { return PhysicsWorld::Get().layerNames(); }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // If two layers share a name, the lower number wins.
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (Bit(layer) == 0) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (Bit(layer) == 0) {
        Log::Error("Physics layer {} is out of range 0-{}; '{}' is not named", layer, kLayerCount - 1, name);
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Unknown physics layer '{}' left out of the mask", name);
            continue;
        }
        // Layers 0 and 5 give 1 | 32 = 33.
        mask |= Bit(layer);
    }
    return static_cast<int>(mask);
}

}  // namespace engine

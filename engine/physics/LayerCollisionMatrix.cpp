/*
 * Keeps one bit mask per layer, where bit n says whether that layer meets layer n. SetIgnore edits
 * both masks of a pair, so a query may start from either side.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Log.h"

namespace engine {

void LayerCollisionMatrix::SetIgnore(int layerA, int layerB, bool ignore) {
    if (LayerMask::Bit(layerA) == 0 || LayerMask::Bit(layerB) == 0) {
        Log::Error("Physics layers {} and {}: both must be in 0-{}", layerA, layerB, LayerMask::kLayerCount - 1);
        return;
    }
    auto& maskA = m_masks[static_cast<std::size_t>(layerA)];
    auto& maskB = m_masks[static_cast<std::size_t>(layerB)];
    if (ignore) {
        // Ignoring 3 and 5 clears bit 5 in mask 3 and bit 3 in mask 5.
        maskA &= ~LayerMask::Bit(layerB);
        maskB &= ~LayerMask::Bit(layerA);
    } else {
        maskA |= LayerMask::Bit(layerB);
        maskB |= LayerMask::Bit(layerA);
    }
}

bool LayerCollisionMatrix::Collides(int layerA, int layerB) const {
    // Guards the array index; an out-of-range layerB has bit 0 and fails below.
    if (LayerMask::Bit(layerA) == 0) return false;
    return (m_masks[static_cast<std::size_t>(layerA)] & LayerMask::Bit(layerB)) != 0;
}

int LayerCollisionMatrix::CollisionMask(int layer) const {
    if (LayerMask::Bit(layer) == 0) return 0;
    return static_cast<int>(m_masks[static_cast<std::size_t>(layer)]);
}

}  // namespace engine

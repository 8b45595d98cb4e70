#pragma once

#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

// Which pairs of physics layers touch: trigger contacts (and solid collisions) happen only
// between layers the matrix lets meet. Symmetric; every pair meets until told otherwise.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { m_masks.fill(~0u); }

    void SetIgnore(int layerA, int layerB, bool ignore);
    // False for a layer number outside 0–31.
    bool Collides(int layerA, int layerB) const;
    // The mask of layers that meet this one (0 outside 0–31).
    int CollisionMask(int layer) const;

private:
    std::array<unsigned, LayerMask::kLayerCount> m_masks{};
};

}  // namespace engine

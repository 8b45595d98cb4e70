/*
 * Filters the live renderers down to the visible ones and sorts them back to front for drawing.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

std::vector<Renderer*> RenderQueue::Collect() {
    std::vector<Renderer*> queue;
    CollectInto(queue);
    return queue;
}

void RenderQueue::CollectInto(std::vector<Renderer*>& out) {
    out.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->isVisible()) out.push_back(renderer);
    }
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) { return DrawsBefore(*a, *b); });
}

bool RenderQueue::DrawsBefore(const Renderer& a, const Renderer& b) {
    const int layerA = a.sortingLayerIndex();
    const int layerB = b.sortingLayerIndex();
    if (layerA != layerB) return layerA < layerB;
    if (a.sortingOrder() != b.sortingOrder()) return a.sortingOrder() < b.sortingOrder();
    // The registry's order changes when renderers are destroyed and std::sort is not stable, so
    // the instance ID settles ties and keeps equal layers and orders from swapping.
    return a.GetInstanceID() < b.GetInstanceID();
}

}  // namespace engine

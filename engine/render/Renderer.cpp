#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

std::vector<Renderer*>& Registry() {
    // Never freed: renderers owned by the world may outlive ordinary statics at exit.
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

}  // namespace

Renderer::Renderer(Kind kind) : m_kind(kind) {
    m_registryIndex = Registry().size();
    Registry().push_back(this);
}

// Swap-remove keeps destruction O(1); drawing order comes from sorting, not from the list.
Renderer::~Renderer() {
    std::vector<Renderer*>& renderers = Registry();
    Renderer* last = renderers.back();
    renderers[m_registryIndex] = last;
    last->m_registryIndex = m_registryIndex;
    renderers.pop_back();
}

void Renderer::SetSortingLayerName(std::string value) {
    m_sortingLayerName = std::move(value);
    m_cachedGeneration = 0;
}

int Renderer::sortingLayerIndex() const {
    const unsigned generation = SortingLayers::generation();
    if (m_cachedGeneration != generation) {
        m_cachedLayerIndex = SortingLayers::IndexOf(m_sortingLayerName);
        m_cachedGeneration = generation;
    }
    return m_cachedLayerIndex;
}

// A renderer not (yet) attached to an object has nowhere to be drawn.
bool Renderer::isVisible() const {
    return m_enabled && HasContent() && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

}  // namespace engine

#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// Every renderer alive in the Runtime.
struct RendererList {
    std::vector<Renderer*> renderers;
};

std::vector<Renderer*>& Registry() { return Runtime::Current().Get<RendererList>().renderers; }

}  // namespace

void Renderer::InstallState(Runtime& runtime) { runtime.Install<RendererList>(); }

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

#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

// Something drawn in the world: a sprite or a text. Every renderer has a sorting layer
// (by name, see SortingLayers) and a sorting order inside that layer; RenderQueue hands
// the drawing back end the visible ones in drawing order.
class Renderer : public Component {
public:
    // The renderer list of a Runtime, installed once per Runtime.
    static void InstallState(Runtime& runtime);

    enum class Kind { Sprite, Text };

    ~Renderer() override;

    Kind kind() const { return m_kind; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value) { m_enabled = value; }

    // The layer name as set, even when the layer does not exist (it is then drawn on
    // "Default", with a warning once per name).
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string value);
    // The index of the layer it is drawn on (see SortingLayers::IndexOf).
    int sortingLayerIndex() const;

    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int value) { m_sortingOrder = value; }

    // Enabled, on an object active in the hierarchy, and with something to draw.
    bool isVisible() const;

    // Every live renderer, in no particular order.
    static const std::vector<Renderer*>& All();

protected:
    explicit Renderer(Kind kind);
    virtual bool HasContent() const = 0;

private:
    Kind m_kind;
    bool m_enabled = true;
    std::string m_sortingLayerName{"Default"};
    int m_sortingOrder = 0;
    mutable int m_cachedLayerIndex = -1;
    mutable unsigned m_cachedGeneration = 0;
    std::size_t m_registryIndex = 0;
};

}  // namespace engine

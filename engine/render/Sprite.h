#pragma once

#include "engine/core/Vector2.h"

#include <memory>
#include <string>

namespace engine {

// A named picture. The name selects the picture the drawing back end rasterised from its
// recipe; the size is how large it appears in world units at scale 1, and the pivot is the
// point of the picture that sits on the object's position ((0, 0) bottom left, (1, 1) top
// right). Sprites are immutable and shared between renderers.
class Sprite {
public:
    // A size with a zero or negative side is replaced by 1 (with a warning), so a sprite
    // always covers some area.
    static std::shared_ptr<const Sprite> Create(std::string name, Vector2 size = Vector2::one(),
                                                Vector2 pivot = {0.5f, 0.5f});

    const std::string& name() const { return m_name; }
    Vector2 size() const { return m_size; }
    Vector2 pivot() const { return m_pivot; }

private:
    Sprite(std::string name, Vector2 size, Vector2 pivot);

    std::string m_name;
    Vector2 m_size;
    Vector2 m_pivot;
};

}  // namespace engine

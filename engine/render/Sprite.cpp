/*
 * Builds shared sprites, repairing an unusable size before the constructor sees it.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::string name, Vector2 size, Vector2 pivot) {
    // The negated comparison also catches NaN, which a test for <= 0 would let through.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        Log::Warning("Sprite '{}' was given the size ({}, {}); using 1 for the empty side", name, size.x, size.y);
        if (!(size.x > 0.0f)) size.x = 1.0f;
        if (!(size.y > 0.0f)) size.y = 1.0f;
    }
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<const Sprite>(new Sprite(std::move(name), size, pivot));
}

Sprite::Sprite(std::string name, Vector2 size, Vector2 pivot) : m_name(std::move(name)), m_size(size), m_pivot(pivot) {}

}  // namespace engine

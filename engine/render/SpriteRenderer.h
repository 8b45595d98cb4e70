#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// Draws a sprite at its object's transform (position, z rotation, scale), tinted by a
// colour and optionally mirrored. Without a sprite nothing is drawn.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer(Kind::Sprite) {}
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite)
        : Renderer(Kind::Sprite), m_sprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { m_sprite = std::move(value); }

    Color color() const { return m_color; }
    void SetColor(Color value) { m_color = value; }

    bool flipX() const { return m_flipX; }
    void SetFlipX(bool value) { m_flipX = value; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool value) { m_flipY = value; }

protected:
    bool HasContent() const override { return m_sprite != nullptr; }

private:
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine

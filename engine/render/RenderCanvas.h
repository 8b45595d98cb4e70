#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextMesh.h"

#include <string_view>

namespace engine {

// Screen-space drawing for the interface layer, above the world. Coordinates are screen
// pixels of the logical resolution, (0, 0) bottom left, y up, like pointer positions.
// The SDL back end draws for real; the null back end only measures, so interface code
// runs the same way headless.
// A part of a sprite, as fractions of its picture ((0, 0) bottom left): gauges that fill
// up draw a growing part.
struct SpriteRegion {
    Vector2 min{0.0f, 0.0f};
    Vector2 size{1.0f, 1.0f};
};

class RenderCanvas {
public:
    virtual ~RenderCanvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Draws the sprite of that recipe name stretched over the rectangle (min corner, size),
    // turned counter-clockwise about the rectangle's centre.
    virtual void DrawSprite(std::string_view spriteName, Vector2 min, Vector2 size, Color tint = Color::white(),
                            float rotationDegrees = 0.0f, SpriteRegion region = SpriteRegion()) = 0;
    virtual void FillRect(Vector2 min, Vector2 size, Color color) = 0;
    // One line of text whose line height is pixelHeight; anchor says which point of the
    // text sits on position.
    virtual void DrawText(std::string_view utf8, Vector2 position, float pixelHeight, Color color,
                          TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = false,
                          Color outline = Color::clear()) = 0;
    // Width and height the text would take.
    virtual Vector2 MeasureText(std::string_view utf8, float pixelHeight, bool bold = false) = 0;

    // Limits drawing to a rectangle (scroll views) until ClearClip.
    virtual void SetClip(Vector2 min, Vector2 size) = 0;
    virtual void ClearClip() = 0;
};

}  // namespace engine

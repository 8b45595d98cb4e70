#pragma once

#include "engine/render/RenderCanvas.h"
#include "engine/render/SdlSpriteTextures.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SoftwareBlitter.h"

#include <SDL.h>

#include <vector>

namespace engine {

// Drawing on an SDL renderer in screen pixels. The world pass and the interface layer
// share it: world sprites and texts are placed by the render system, then handed here
// with their pivot, angle and tint.
class SdlCanvas final : public RenderCanvas {
public:
    // detail > 1 renders text with more pixels than the logical size (high-DPI windows).
    SdlCanvas(SDL_Renderer* renderer, SdlSpriteTextures& sprites, SdlTextCache& texts, int width, int height,
              float detail = 1.0f);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void DrawSprite(std::string_view spriteName, Vector2 min, Vector2 size, Color tint, float rotationDegrees,
                    SpriteRegion region) override;
    void FillRect(Vector2 min, Vector2 size, Color color) override;
    void DrawText(std::string_view utf8, Vector2 position, float pixelHeight, Color color, TextAnchor anchor, bool bold,
                  Color outline) override;
    Vector2 MeasureText(std::string_view utf8, float pixelHeight, bool bold) override;
    void SetClip(Vector2 min, Vector2 size) override;
    void ClearClip() override;

    // A texture over dst (SDL pixels, y down), turned clockwise by angle about pivot (a
    // point of dst, relative to its top-left corner), mirrored as asked, tinted. An
    // opaque texture under an opaque tint is copied without blending.
    void DrawTexture(SDL_Texture* texture, const SDL_FRect& dst, SDL_FPoint pivot, double angleClockwise,
                     SDL_RendererFlip flip, Color tint, const SDL_Rect* source = nullptr, bool opaque = false);
    // The sprite of that name, placed like DrawTexture, from a picture rasterised for its
    // size in device pixels; on a software renderer from a copy made at its drawn size,
    // mirrored and turned as drawn.
    void DrawSpriteTexture(std::string_view spriteName, SDL_FRect dst, SDL_FPoint pivot, double angleClockwise,
                           SDL_RendererFlip flip, Color tint);
    // A text whose anchor point lands on at (SDL pixels, y down), turned clockwise about it.
    void DrawTextAt(std::string_view utf8, SDL_FPoint at, float pixelHeight, Color color, TextAnchor anchor, bool bold,
                    Color outline, double angleClockwise);

    // Whether a rectangle turned about pivot can touch the canvas (cheap bounding circle).
    bool MayShow(const SDL_FRect& dst, SDL_FPoint pivot) const;

    const SdlSpriteTextures& sprites() const { return m_sprites; }
    SdlSpriteTextures& sprites() { return m_sprites; }
    // The offscreen surface the renderer draws on, if any: untinted upright sprites are
    // then copied onto it directly (faster than SDL's blender).
    void SetDirectTarget(SDL_Surface* target) { m_directTarget = target; }
    // Output pixels per logical pixel; follows the window when it is resized.
    void SetDetail(float detail) { m_detail = detail > 1.0f ? detail : 1.0f; }

private:
    // A turned sprite from its kept turned copy; false when there is none (yet).
    bool DrawTurnedCopy(std::string_view spriteName, const SDL_FRect& dst, SDL_FPoint pivot, double angleClockwise,
                        SDL_RendererFlip flip, Color tint);

    // The part of the offscreen surface the renderer's clip leaves; false when none is left.
    bool DirectClip(SDL_Rect& clip) const;
    // A see-through colour straight onto the offscreen surface; false when that cannot be done.
    bool FillDirectly(Vector2 min, Vector2 size, Color color);
    // A kept copy straight onto the offscreen surface; false when that cannot be done.
    bool BlitDirectly(SDL_Texture* texture, const SDL_FRect& dst, bool opaque,
                      const std::vector<SoftwareBlitter::RowSpan>* rows);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_directTarget = nullptr;
    SdlSpriteTextures& m_sprites;
    SdlTextCache& m_texts;
    int m_width;
    int m_height;
    float m_detail;
};

}  // namespace engine

/*
 * Draws sprites, rectangles and text through an SDL renderer, turning the y-up canvas coordinates
 * into SDL's y-down ones. Sprites and text end in DrawTexture, which tints, mirrors and turns a
 * texture. When a direct target surface is set, translucent fills and untinted, unscaled copies
 * are written straight into its pixels instead, and whatever cannot be done that way falls back to
 * SDL. Direct writes flush SDL's queued commands first, so both routes keep one drawing order.
 */
#include "engine/render/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// DejaVu Sans is about 1.16 em high from ascent to descent; asking for this many points
// per pixel of line height keeps text pictures close to the size they are drawn at.
constexpr float kPointsPerLinePixel = 0.86f;

// Clamping comes before the cast, so a channel of 1.2 gives 255 instead of wrapping; 0.5 gives
// 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Compares the rounded bytes, so 0.999 counts as untinted, just as it would be drawn.
bool Untinted(Color tint) {
    return Byte(tint.r) == 255 && Byte(tint.g) == 255 && Byte(tint.b) == 255 && Byte(tint.a) == 255;
}

SDL_FPoint AnchorFraction(TextAnchor anchor) {
    // Relies on the TextAnchor values running row by row, three to a row, from the top left: index
    // 5 is column 2, row 1, and gives (1, 0.5).
    const int index = static_cast<int>(anchor);
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

}  // namespace

// A detail below 1 is raised to 1, so sprites are not requested smaller than they are drawn.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SdlSpriteTextures& sprites, SdlTextCache& texts, int width, int height,
                     float detail)
    : m_renderer(renderer),
      m_sprites(sprites),
      m_texts(texts),
      m_width(width),
      m_height(height),
      m_detail(std::max(detail, 1.0f)) {}

void SdlCanvas::DrawSprite(std::string_view spriteName, Vector2 min, Vector2 size, Color tint, float rotationDegrees,
                           SpriteRegion region) {
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // SDL wants the top edge: on a canvas 600 high, a sprite at y 100 and 50 high starts at 450.
    const SDL_FRect dst{min.x, static_cast<float>(m_height) - min.y - size.y, size.x, size.y};
    const bool whole = region.min.x == 0.0f && region.min.y == 0.0f && region.size.x == 1.0f && region.size.y == 1.0f;
    if (whole) {
        // Canvas angles run counter-clockwise and SDL's clockwise, hence the minus sign.
        DrawSpriteTexture(spriteName, dst, {size.x * 0.5f, size.y * 0.5f}, -rotationDegrees, SDL_FLIP_NONE, tint);
        return;
    }
    // The region's size divides below, so zero or negative ones end here. A quarter-wide region
    // drawn 50 pixels wide at detail 1 asks for a picture 200 pixels wide.
    if (region.size.x <= 0.0f || region.size.y <= 0.0f) return;
    // A part of the picture, sharp at the size the whole would have.
    const SdlSpriteTextures::Picture picture =
        m_sprites.GetFor(spriteName, size.x * m_detail / region.size.x, size.y * m_detail / region.size.y);
    if (picture.texture == nullptr) return;
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Region y counts from the bottom and texture rows from the top: the lowest quarter of a
    // texture 100 high is rows 75 to 99. A thin region still takes at least one pixel.
    const SDL_Rect source{static_cast<int>(std::lround(region.min.x * textureWidth)),
                          static_cast<int>(std::lround((1.0f - region.min.y - region.size.y) * textureHeight)),
                          std::max(1, static_cast<int>(std::lround(region.size.x * textureWidth))),
                          std::max(1, static_cast<int>(std::lround(region.size.y * textureHeight)))};
    DrawTexture(picture.texture, dst, {size.x * 0.5f, size.y * 0.5f}, -rotationDegrees, SDL_FLIP_NONE, tint, &source,
                picture.opaque);
}

void SdlCanvas::FillRect(Vector2 min, Vector2 size, Color color) {
    const Uint8 alpha = Byte(color.a);
    // True means the fill is finished, even when the clip left nothing of it.
    if (alpha < 255 && FillDirectly(min, size, color)) return;
    SDL_SetRenderDrawColor(m_renderer, Byte(color.r), Byte(color.g), Byte(color.b), alpha);
    const SDL_FRect rect{min.x, static_cast<float>(m_height) - min.y - size.y, size.x, size.y};
    // Blending an opaque colour gives the same pixels, only slower (a full-screen
    // background is most of a software frame).
    if (alpha == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(m_renderer, &rect);
    // Translucent fills do not set the mode themselves and count on finding blending switched on,
    // so it is put back.
    if (alpha == 255) SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::DrawText(std::string_view utf8, Vector2 position, float pixelHeight, Color color, TextAnchor anchor,
                         bool bold, Color outline) {
    DrawTextAt(utf8, {position.x, static_cast<float>(m_height) - position.y}, pixelHeight, color, anchor, bold, outline,
               0.0);
}

Vector2 SdlCanvas::MeasureText(std::string_view utf8, float pixelHeight, bool bold) {
    // The same point size as in DrawTextAt, so the measured proportions fit the drawn picture.
    const int points = static_cast<int>(std::lround(pixelHeight * kPointsPerLinePixel * m_detail));
    const Vector2 measured = m_texts.Measure(utf8, points, bold);
    if (measured.y <= 0.0f) return {0.0f, pixelHeight};
    // Scales the width to the requested line height: text measured 80 by 25 takes 64 by 20 at
    // pixelHeight 20. Text without a measured height still takes a full line, with no width.
    return {measured.x * pixelHeight / measured.y, pixelHeight};
}

// The clip is kept in the SDL renderer, where DirectClip reads it back so that direct writes obey
// it too.
void SdlCanvas::SetClip(Vector2 min, Vector2 size) {
    const SDL_Rect clip{static_cast<int>(std::floor(min.x)),
                        static_cast<int>(std::floor(static_cast<float>(m_height) - min.y - size.y)),
                        static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void SdlCanvas::ClearClip() { SDL_RenderSetClipRect(m_renderer, nullptr); }

// The pivot is relative to dst's top-left corner, and source is in texture pixels, null for the
// whole texture.
void SdlCanvas::DrawTexture(SDL_Texture* texture, const SDL_FRect& dst, SDL_FPoint pivot, double angleClockwise,
                            SDL_RendererFlip flip, Color tint, const SDL_Rect* source, bool opaque) {
    if (texture == nullptr || tint.a <= 0.0f || !MayShow(dst, pivot)) return;
    const bool upright = angleClockwise == 0.0 && flip == SDL_FLIP_NONE;
    // Blend mode and colour modulation stay with the texture between draws, so each draw sets them
    // anew. Blending may be skipped only if both the picture and the tint are opaque.
    SDL_SetTextureBlendMode(texture, opaque && Byte(tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (upright) {
        SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
        SDL_SetTextureAlphaMod(texture, Byte(tint.a));
        SDL_RenderCopyF(m_renderer, texture, source, &dst);
        return;
    }
    // Turned or mirrored pictures go as two textured triangles: the software renderer
    // would otherwise build a rotated copy of the texture on every call.
    int textureWidth = 1;
    int textureHeight = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const SDL_Rect whole{0, 0, textureWidth, textureHeight};
    const SDL_Rect& part = source != nullptr ? *source : whole;
    float left = static_cast<float>(part.x) / static_cast<float>(textureWidth);
    float right = static_cast<float>(part.x + part.w) / static_cast<float>(textureWidth);
    float top = static_cast<float>(part.y) / static_cast<float>(textureHeight);
    float bottom = static_cast<float>(part.y + part.h) / static_cast<float>(textureHeight);
    // Swapping the texture coordinates mirrors the picture inside its rectangle while the corners
    // stay where they are.
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) std::swap(left, right);
    if ((flip & SDL_FLIP_VERTICAL) != 0) std::swap(top, bottom);
    const double radians = angleClockwise * 3.14159265358979323846 / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    const SDL_FPoint origin{dst.x + pivot.x, dst.y + pivot.y};
    const SDL_Color color{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    // Turns a corner about the pivot. With y down, a positive angle runs clockwise: at 90 degrees
    // a point 10 to the right of the pivot moves to 10 below it.
    const auto corner = [&](float x, float y, float u, float v) {
        const float dx = x - pivot.x;
        const float dy = y - pivot.y;
        return SDL_Vertex{{origin.x + dx * cosine - dy * sine, origin.y + dx * sine + dy * cosine}, color, {u, v}};
    };
    const SDL_Vertex corners[4] = {corner(0.0f, 0.0f, left, top), corner(dst.w, 0.0f, right, top),
                                   corner(dst.w, dst.h, right, bottom), corner(0.0f, dst.h, left, bottom)};
    // Both triangles share the diagonal from corner 0 (top left) to corner 2 (bottom right).
    static constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};
    // The vertices already carry the tint; modulation left over from an upright draw would
    // multiply it in again.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(m_renderer, texture, corners, 4, kTriangles, 6);
}

// Picks how to draw a sprite: with a hardware renderer, a cached picture that SDL scales and
// turns; with the software one, a copy already made at the drawn size, mirroring and angle.
void SdlCanvas::DrawSpriteTexture(std::string_view spriteName, SDL_FRect dst, SDL_FPoint pivot, double angleClockwise,
                                  SDL_RendererFlip flip, Color tint) {
    if (tint.a <= 0.0f || !MayShow(dst, pivot)) return;
    if (!m_sprites.software()) {
        const SdlSpriteTextures::Picture picture = m_sprites.GetFor(spriteName, dst.w * m_detail, dst.h * m_detail);
        DrawTexture(picture.texture, dst, pivot, angleClockwise, flip, tint, nullptr, picture.opaque);
        return;
    }
    // The software renderer cuts the rectangle to whole pixels; the copy is made at that
    // size so the picture is blitted, not stretched.
    const int width = static_cast<int>(std::lround(dst.w));
    const int height = static_cast<int>(std::lround(dst.h));
    // Anything under half a pixel rounds to 0 and is not drawn.
    if (width <= 0 || height <= 0) return;
    dst.w = static_cast<float>(width);
    dst.h = static_cast<float>(height);
    if (angleClockwise == 0.0) {
        // The mirroring is already in this copy, so it is drawn with SDL_FLIP_NONE below; passing
        // flip again would undo it. A missing copy falls through to the last resort at the end.
        const SdlSpriteTextures::Picture picture = m_sprites.GetSized(spriteName, width, height, flip);
        if (picture.texture != nullptr) {
            if (Untinted(tint) && BlitDirectly(picture.texture, dst, picture.opaque, picture.rows)) return;
            DrawTexture(picture.texture, dst, pivot, 0.0, SDL_FLIP_NONE, tint, nullptr, picture.opaque);
            return;
        }
    } else if (DrawTurnedCopy(spriteName, dst, pivot, angleClockwise, flip, tint)) {
        return;
    }
    // No kept copy: the upright one at the drawn size, turned and mirrored as it goes.
    const SdlSpriteTextures::Picture upright = m_sprites.GetSized(spriteName, width, height);
    DrawTexture(upright.texture != nullptr ? upright.texture : m_sprites.Get(spriteName), dst, pivot, angleClockwise,
                flip, tint);
}

// Draws a copy with the turn and mirroring already in its pixels. Returns false only when there is
// no such copy, and the caller then turns the upright picture itself.
bool SdlCanvas::DrawTurnedCopy(std::string_view spriteName, const SDL_FRect& dst, SDL_FPoint pivot,
                               double angleClockwise, SDL_RendererFlip flip, Color tint) {
    const SdlSpriteTextures::Turned turned =
        m_sprites.GetTurned(spriteName, static_cast<int>(dst.w), static_cast<int>(dst.h), flip, angleClockwise);
    if (turned.texture == nullptr) return false;
    // The copy is turned about the picture's centre; where that centre goes when the
    // picture turns about its pivot places it.
    const double radians = angleClockwise * 3.14159265358979323846 / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    // The centre's offset from the pivot turns with the picture: a 100 by 20 sprite held at its
    // top-left corner has its centre at (50, 10), which 90 degrees moves to (-10, 50).
    const float fromPivotX = dst.w * 0.5f - pivot.x;
    const float fromPivotY = dst.h * 0.5f - pivot.y;
    const float centreX = dst.x + pivot.x + fromPivotX * cosine - fromPivotY * sine;
    const float centreY = dst.y + pivot.y + fromPivotX * sine + fromPivotY * cosine;
    // Rounding to whole pixels lets the copy land one to one on the target, without resampling.
    const SDL_FRect box{std::round(centreX - static_cast<float>(turned.width) * 0.5f),
                        std::round(centreY - static_cast<float>(turned.height) * 0.5f),
                        static_cast<float>(turned.width), static_cast<float>(turned.height)};
    // A turned picture can leave transparent corners in its box, so it is passed as not opaque.
    if (Untinted(tint) && BlitDirectly(turned.texture, box, false, turned.rows)) return true;
    DrawTexture(turned.texture, box, {box.w * 0.5f, box.h * 0.5f}, 0.0, SDL_FLIP_NONE, tint);
    return true;
}

// Here at is in SDL coordinates, y down. The text picture is made at a whole point size and then
// scaled so that its height is exactly pixelHeight.
void SdlCanvas::DrawTextAt(std::string_view utf8, SDL_FPoint at, float pixelHeight, Color color, TextAnchor anchor,
                           bool bold, Color outline, double angleClockwise) {
    if (utf8.empty() || pixelHeight < 1.0f) return;
    const int points = static_cast<int>(std::lround(pixelHeight * kPointsPerLinePixel * m_detail));
    const SdlTextCache::Picture* picture = m_texts.Get(utf8, points, bold);
    if (picture == nullptr || picture->height <= 0) return;
    // A picture 200 by 50 drawn at pixelHeight 25 has scale 0.5 and becomes 100 wide.
    const float scale = pixelHeight / static_cast<float>(picture->height);
    const float width = static_cast<float>(picture->width) * scale;
    const SDL_FPoint fraction = AnchorFraction(anchor);
    // The anchored point is also the pivot, so turned text keeps that point on at.
    const SDL_FPoint pivot{fraction.x * width, fraction.y * pixelHeight};
    const SDL_FRect dst{at.x - pivot.x, at.y - pivot.y, width, pixelHeight};
    // The outline is drawn first so that the letters cover its inside.
    if (outline.a > 0.0f) {
        // The border is in the picture's own pixels: 34 points give 3, and small text keeps at
        // least 1.
        const int border = std::max(1, points / 10);
        const SdlTextCache::Picture* around = m_texts.Get(utf8, points, bold, border);
        if (around != nullptr) {
            // The outlined picture is larger by the border on each side. Moving its corner out and
            // its pivot in by the same amount makes both pictures turn about the same screen
            // point.
            const float grown = static_cast<float>(border) * scale;
            const SDL_FRect outer{dst.x - grown, dst.y - grown, static_cast<float>(around->width) * scale,
                                  static_cast<float>(around->height) * scale};
            DrawTexture(around->texture, outer, {pivot.x + grown, pivot.y + grown}, angleClockwise, SDL_FLIP_NONE,
                        outline);
        }
    }
    DrawTexture(picture->texture, dst, pivot, angleClockwise, SDL_FLIP_NONE, color);
}

// Narrows the target's bounds to the current clip. False means nothing can show, which the callers
// report as a finished draw. The direct target must be set before calling.
bool SdlCanvas::DirectClip(SDL_Rect& clip) const {
    clip = {0, 0, m_directTarget->w, m_directTarget->h};
    if (!SDL_RenderIsClipEnabled(m_renderer)) return true;
    SDL_Rect set;
    SDL_RenderGetClipRect(m_renderer, &set);
    return SDL_IntersectRect(&clip, &set, &clip) == SDL_TRUE;
}

bool SdlCanvas::FillDirectly(Vector2 min, Vector2 size, Color color) {
    // False sends the caller back to SDL's own fill, so nothing may have been drawn by then.
    if (m_directTarget == nullptr || m_directTarget->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    SDL_Rect clip;
    if (!DirectClip(clip)) return true;
    // The corners rounded as SDL's software renderer rounds a filled rectangle's.
    const int left = static_cast<int>(std::lround(min.x));
    const int top = static_cast<int>(std::lround(static_cast<float>(m_height) - min.y - size.y));
    const int right = static_cast<int>(std::lround(min.x + size.x));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(m_height) - min.y));
    // The size comes from the rounded edges, so neighbours meet without gap or overlap: x 0.4 and
    // width 10.2 cover 0 to 11, and a rectangle starting at 10.6 begins at 11.
    const SDL_Rect area{left, top, right - left, bottom - top};
    const std::uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // What SDL still holds back must land first.
    SDL_RenderFlush(m_renderer);
    SoftwareBlitter::Fill(m_directTarget, area, clip, rgba);
    return true;
}

// Copies a texture's pixels straight into the target surface. False means nothing was drawn and
// the caller must go through SDL; a copy that is clipped away entirely counts as drawn.
bool SdlCanvas::BlitDirectly(SDL_Texture* texture, const SDL_FRect& dst, bool opaque,
                             const std::vector<SoftwareBlitter::RowSpan>* rows) {
    if (m_directTarget == nullptr) return false;
    int access = 0;
    int width = 0;
    int height = 0;
    Uint32 format = 0;
    // Only streaming textures can be locked, both sides must be RGBA32, and the rounded sizes must
    // match because this path cannot scale.
    if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        format != SDL_PIXELFORMAT_RGBA32 || m_directTarget->format->format != SDL_PIXELFORMAT_RGBA32 ||
        std::lround(dst.w) != width || std::lround(dst.h) != height)
        return false;
    SDL_Rect clip;
    if (!DirectClip(clip)) return true;
    void* pixels = nullptr;
    int pitch = 0;
    // What SDL still holds back must land first; the lock then reads the copy in place.
    SDL_RenderFlush(m_renderer);
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // SDL's software renderer places a rectangle at its coordinates cut to integers.
    const SoftwareBlitter::RowSpan* spans =
        rows != nullptr && rows->size() == static_cast<std::size_t>(height) ? rows->data() : nullptr;
    // Row spans are passed on only when there is exactly one per picture row; a list of another
    // length is ignored.
    SoftwareBlitter::Blit({static_cast<const std::uint8_t*>(pixels), width, height, pitch, spans}, m_directTarget,
                          static_cast<int>(dst.x), static_cast<int>(dst.y), clip, opaque);
    SDL_UnlockTexture(texture);
    return true;
}

// Tests the circle around the pivot that holds the rectangle at any angle, so the angle is not
// needed. A 60 by 80 picture turning about its centre reaches 50 pixels: with the centre at x -49
// it is kept, at -51 skipped. It may keep something that turns out invisible, but does not drop
// anything that would show.
bool SdlCanvas::MayShow(const SDL_FRect& dst, SDL_FPoint pivot) const {
    const float reachX = std::max(pivot.x, dst.w - pivot.x);
    const float reachY = std::max(pivot.y, dst.h - pivot.y);
    const float reach = std::sqrt(reachX * reachX + reachY * reachY);
    const float centerX = dst.x + pivot.x;
    const float centerY = dst.y + pivot.y;
    return centerX + reach >= 0.0f && centerX - reach <= static_cast<float>(m_width) && centerY + reach >= 0.0f &&
           centerY - reach <= static_cast<float>(m_height);
}

}  // namespace engine

/*
 * Draws a rectangle of sprite or plain colour as one piece, nine slices, a cropped strip or a grid
 * of radial cells. Paint works out the final colour, stops early if nothing would show, and picks
 * the method by type and fill method. Each path ends in PaintPart, which takes a target rectangle
 * in screen pixels and the matching sprite region as fractions from 0 to 1. Those two must
 * describe the same share, or the sprite is distorted.
 */
#include "engine/ui/Image.h"

#include "engine/render/RenderCanvas.h"
#include "engine/render/SpriteCatalog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Radial fills are drawn as a grid of small parts of the sprite, each shown when its centre
// lies inside the sweep; the back ends draw rectangles only.
constexpr int kRadialCells = 12;

}  // namespace

// NaN is tested first because std::clamp would hand it back unchanged.
void Image::SetFillAmount(float value) { m_fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Image::SetSliceBorder(float canvasUnits, float spriteFraction) {
    m_sliceUnits = std::max(0.0f, canvasUnits);
    // Above 0.5 the corners on opposite sides would overlap within the sprite.
    m_sliceFraction = std::clamp(spriteFraction, 0.0f, 0.5f);
}

// Origin 1 moves min so that the far edge stays put: 200 wide at 0.25 gives a 50 wide strip ending
// at the right edge. For a radial fill the rectangle comes back whole.
UiRect Image::FilledRect(const UiRect& rect) const {
    UiRect filled = rect;
    if (m_fillMethod == FillMethod::Horizontal) {
        filled.size.x = rect.size.x * m_fillAmount;
        if (m_fillOrigin == 1) filled.min.x = rect.max().x - filled.size.x;
    } else if (m_fillMethod == FillMethod::Vertical) {
        filled.size.y = rect.size.y * m_fillAmount;
        if (m_fillOrigin == 1) filled.min.y = rect.max().y - filled.size.y;
    }
    return filled;
}

bool Image::RadialCovers(Vector2 fraction) const {
    if (m_fillAmount >= 1.0f) return true;
    if (m_fillAmount <= 0.0f) return false;
    const float dx = fraction.x - 0.5f;
    const float dy = fraction.y - 0.5f;
    // The angle of the point, counter-clockwise from "right".
    float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    // The origin is a plain int, so it is clamped to keep the index inside the table.
    const float originAngle = std::array<float, 4>{-90.0f, 0.0f, 90.0f, 180.0f}[std::clamp(m_fillOrigin, 0, 3)];
    float swept = m_fillClockwise ? originAngle - angle : angle - originAngle;
    // The difference lies between -360 and 360, and fmod keeps the sign, so 720 is added first.
    // Clockwise from the right (0), a point straight up (90) gives -90, then 630, then 270: it is
    // covered only once the amount exceeds 0.75.
    swept = std::fmod(swept + 720.0f, 360.0f);
    return swept < m_fillAmount * 360.0f;
}

void Image::Paint(RenderCanvas& canvas, const UiRect& rect, float scale, float alpha) const {
    const Color color = EffectiveColor(alpha);
    if (color.a <= 0.0f || rect.empty()) return;
    // A sliced image without a sprite goes to the last branch, since nine pieces of one colour
    // would only make up the same rectangle.
    if (m_type == Type::Sliced && !m_sprite.empty()) {
        PaintSliced(canvas, rect, scale, color);
    } else if (m_type == Type::Filled) {
        if (m_fillMethod == FillMethod::Radial360)
            PaintRadial(canvas, rect, color);
        else
            PaintFilled(canvas, rect, color);
    } else {
        PaintPart(canvas, m_preserveAspect ? AspectFitted(rect) : rect, color, {0.0f, 0.0f}, {1.0f, 1.0f});
    }
}

UiRect Image::AspectFitted(const UiRect& rect) const {
    if (m_sprite.empty() || !SpriteCatalog::Contains(m_sprite)) return rect;
    const Vector2 native = SpriteCatalog::Get(m_sprite)->size();
    if (native.x <= 0.0f || native.y <= 0.0f) return rect;
    // The smaller ratio makes both sides fit: a 100 by 50 sprite in a 200 by 200 rectangle has
    // ratios 2 and 4, so it is drawn 200 by 100, centred.
    const float fit = std::min(rect.size.x / native.x, rect.size.y / native.y);
    const Vector2 size = native * fit;
    return {rect.center() - size * 0.5f, size};
}

void Image::PaintSliced(RenderCanvas& canvas, const UiRect& rect, float scale, Color color) const {
    // Limited to half of each side so that opposite corners cannot cross. A wanted corner of 32
    // pixels in a rectangle 40 wide becomes 20, which leaves the middle column without width, and
    // the loop skips it.
    const float corner = std::min({m_sliceUnits * scale, rect.size.x * 0.5f, rect.size.y * 0.5f});
    const float f = m_sliceFraction;
    const float xs[4] = {rect.min.x, rect.min.x + corner, rect.max().x - corner, rect.max().x};
    const float ys[4] = {rect.min.y, rect.min.y + corner, rect.max().y - corner, rect.max().y};
    const float us[4] = {0.0f, f, 1.0f - f, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const UiRect part{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            if (part.empty()) continue;
            PaintPart(canvas, part, color, {us[column], us[row]}, {us[column + 1] - us[column], us[row + 1] - us[row]});
        }
    }
}

void Image::PaintFilled(RenderCanvas& canvas, const UiRect& rect, Color color) const {
    const UiRect filled = FilledRect(rect);
    if (filled.empty()) return;
    // Crops the sprite by the same share as the rectangle, so the fill uncovers the picture
    // instead of squeezing it. A quarter filled from the right uses the region from 0.75 to 1.
    const Vector2 regionMin{(filled.min.x - rect.min.x) / rect.size.x, (filled.min.y - rect.min.y) / rect.size.y};
    const Vector2 regionSize{filled.size.x / rect.size.x, filled.size.y / rect.size.y};
    PaintPart(canvas, filled, color, regionMin, regionSize);
}

void Image::PaintRadial(RenderCanvas& canvas, const UiRect& rect, Color color) const {
    if (m_fillAmount <= 0.0f) return;
    // A full image is drawn once instead of as 144 cells.
    if (m_fillAmount >= 1.0f) {
        PaintPart(canvas, rect, color, {0.0f, 0.0f}, {1.0f, 1.0f});
        return;
    }
    const float cell = 1.0f / kRadialCells;
    for (int row = 0; row < kRadialCells; ++row) {
        for (int column = 0; column < kRadialCells; ++column) {
            const Vector2 regionMin{column * cell, row * cell};
            // The cell's centre decides for the whole cell, so the edge of the sweep moves in
            // steps.
            if (!RadialCovers(regionMin + Vector2{cell, cell} * 0.5f)) continue;
            const UiRect part{rect.min + Scale(rect.size, regionMin), rect.size * cell};
            PaintPart(canvas, part, color, regionMin, {cell, cell});
        }
    }
}

void Image::PaintPart(RenderCanvas& canvas, const UiRect& part, Color color, Vector2 regionMin,
                      Vector2 regionSize) const {
    // Without a sprite the region has no meaning and only the colour is used.
    if (m_sprite.empty()) {
        canvas.FillRect(part.min, part.size, color);
        return;
    }
    canvas.DrawSprite(m_sprite, part.min, part.size, color, 0.0f, SpriteRegion{regionMin, regionSize});
}

}  // namespace engine

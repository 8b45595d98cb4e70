/*
 * Draws a centred progress bar with a line of text above it, and is on the overlay's list only
 * while enabled. The setters just store the fill and the text; the next DrawOverlay call picks
 * them up.
 */
#include "scenes/LoadingOverlayView.h"

#include "engine/render/RenderCanvas.h"
#include "engine/render/ScreenOverlay.h"

namespace Corvane::Brasswing {
namespace {

// Fractions of the screen: the bar's width and its height above the bottom.
constexpr float kBarWidth = 0.7f;
// Used as it stands in canvas units, as are the two text values below; only kBarWidth and
// kBarAbove scale with the canvas.
constexpr float kBarHeight = 28.0f;
constexpr float kBarAbove = 0.2f;
constexpr float kTextAbove = 40.0f;
constexpr float kTextHeight = 30.0f;

}  // namespace

void LoadingOverlayView::OnEnable() { engine::ScreenOverlay::Add(this); }

void LoadingOverlayView::OnDisable() { engine::ScreenOverlay::Remove(this); }

void LoadingOverlayView::DrawOverlay(engine::RenderCanvas& canvas) {
    const float width = static_cast<float>(canvas.width());
    // On a 1000 by 2000 canvas the bar starts at (150, 400) and is 700 wide, and the text is
    // centred at y 400 + 28 + 40 = 468.
    const engine::Vector2 barMin{width * (1.0f - kBarWidth) * 0.5f, static_cast<float>(canvas.height()) * kBarAbove};
    const engine::Vector2 barSize{width * kBarWidth, kBarHeight};
    canvas.DrawSprite("bar_back", barMin, barSize);
    if (m_fill > 0.0f) {
        // The drawn width and the sprite region shrink together, so the picture is revealed from
        // the left instead of squeezed: a fill of 0.25 shows its first quarter.
        canvas.DrawSprite("bar_fill", barMin, {barSize.x * m_fill, barSize.y}, engine::Color::white(), 0.0f,
                          engine::SpriteRegion{{0.0f, 0.0f}, {m_fill, 1.0f}});
    }
    canvas.DrawText(m_text, {width * 0.5f, barMin.y + barSize.y + kTextAbove}, kTextHeight, engine::Color::white(),
                    engine::TextAnchor::MiddleCenter, true, engine::Color::black());
}

}  // namespace Corvane::Brasswing

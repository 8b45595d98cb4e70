#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A sprite of the sprite catalog drawn in the element's rectangle. Simple stretches it
// (or fits it inside, keeping its shape, with preserveAspect); Sliced keeps its corners at
// a fixed size and stretches the edges and middle (frames and panels); Filled shows only
// fillAmount of it, growing horizontally, vertically or around the centre (gauges and
// cooldowns). Without a sprite the rectangle is filled with the colour.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left: where the sweep starts.
    using FillOrigin = int;

    const std::string& sprite() const { return m_sprite; }
    void SetSprite(std::string name) { m_sprite = std::move(name); }
    Type type() const { return m_type; }
    void SetType(Type value) { m_type = value; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod value) { m_fillMethod = value; }
    FillOrigin fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin value) { m_fillOrigin = value; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value) { m_fillClockwise = value; }
    float fillAmount() const { return m_fillAmount; }
    // Clamped to 0…1; not a number counts as 0.
    void SetFillAmount(float value);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) { m_preserveAspect = value; }
    // Corners of a sliced image: how large they are drawn (canvas units) and how much of the
    // sprite's side each corner takes (0…0.5).
    void SetSliceBorder(float canvasUnits, float spriteFraction);

    // The part of rect a filled image covers, for horizontal and vertical fills.
    UiRect FilledRect(const UiRect& rect) const;
    // Whether a radial fill covers the point (a fraction of the rectangle, 0…1 each way).
    bool RadialCovers(Vector2 fraction) const;

    void Paint(RenderCanvas& canvas, const UiRect& rect, float scale, float alpha) const override;

private:
    UiRect AspectFitted(const UiRect& rect) const;
    void PaintSliced(RenderCanvas& canvas, const UiRect& rect, float scale, Color color) const;
    void PaintFilled(RenderCanvas& canvas, const UiRect& rect, Color color) const;
    void PaintRadial(RenderCanvas& canvas, const UiRect& rect, Color color) const;
    void PaintPart(RenderCanvas& canvas, const UiRect& part, Color color, Vector2 regionMin, Vector2 regionSize) const;

    std::string m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    FillOrigin m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
    float m_sliceUnits = 16.0f;
    float m_sliceFraction = 0.25f;
};

}  // namespace engine

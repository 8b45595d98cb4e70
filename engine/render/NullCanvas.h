#pragma once

#include "engine/render/RenderCanvas.h"

namespace engine {

// A canvas that draws nothing: headless runs hand it to the interface layer so that
// layout and measuring code still runs. Text is measured with a fixed average glyph
// width, close to DejaVu Sans.
class NullCanvas final : public RenderCanvas {
public:
    NullCanvas(int width, int height) : m_width(width), m_height(height) {}

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void DrawSprite(std::string_view, Vector2, Vector2, Color, float, SpriteRegion) override {}
    void FillRect(Vector2, Vector2, Color) override {}
    void DrawText(std::string_view, Vector2, float, Color, TextAnchor, bool, Color) override {}
    Vector2 MeasureText(std::string_view utf8, float pixelHeight, bool bold) override;
    void SetClip(Vector2, Vector2) override {}
    void ClearClip() override {}

private:
    int m_width;
    int m_height;
};

}  // namespace engine

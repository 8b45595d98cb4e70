#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

// Which point of the text block sits on the object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text drawn in the world at its object's transform, sorted with the sprites (a unit's
// type number sits on the unit). An empty text draws nothing.
class TextMesh final : public Renderer {
public:
    TextMesh() : Renderer(Kind::Text) {}
    explicit TextMesh(std::string text) : Renderer(Kind::Text), m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }
    void SetText(std::string value) { m_text = std::move(value); }

    // Height of one line in world units at scale 1; values at or below 0 become 0.01.
    float size() const { return m_size; }
    void SetSize(float value) { m_size = value > 0.01f ? value : 0.01f; }

    Color color() const { return m_color; }
    void SetColor(Color value) { m_color = value; }

    // Drawn around the glyphs when its alpha is above 0, so numbers stay readable on any
    // background.
    Color outlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Color value) { m_outlineColor = value; }

    bool bold() const { return m_bold; }
    void SetBold(bool value) { m_bold = value; }

    TextAnchor anchor() const { return m_anchor; }
    void SetAnchor(TextAnchor value) { m_anchor = value; }

protected:
    bool HasContent() const override { return !m_text.empty(); }

private:
    std::string m_text;
    float m_size = 0.5f;
    Color m_color = Color::white();
    Color m_outlineColor = Color::clear();
    bool m_bold = false;
    TextAnchor m_anchor = TextAnchor::MiddleCenter;
};

}  // namespace engine

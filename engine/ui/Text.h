#pragma once

#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {

// A text in the element's rectangle: font size in canvas units, colour, alignment inside
// the rectangle, wrapping at the rectangle's width (or one line per paragraph running past
// it), and lines past the bottom either dropped or drawn. Wrapped lines are kept until the
// text, the size or the width changes.
class Text final : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    // Only this many bytes of a text are laid out and drawn, so a huge text cannot stall a
    // frame; the text itself is kept whole.
    static constexpr std::size_t kMaxDrawnBytes = 8192;

    const std::string& text() const { return m_text; }
    void SetText(std::string value);
    float fontSize() const { return m_fontSize; }
    // Values below 1 become 1.
    void SetFontSize(float value);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor value) { m_alignment = value; }
    HorizontalOverflow horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow value);
    VerticalOverflow verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow value) { m_verticalOverflow = value; }
    bool bold() const { return m_bold; }
    void SetBold(bool value);
    Color outlineColor() const { return m_outline; }
    void SetOutlineColor(Color value) { m_outline = value; }

    // The lines the text breaks into at that width (screen pixels) and line height.
    const std::vector<std::string>& Lines(RenderCanvas& measurer, float width, float pixelHeight) const;
    // The lines drawn into rect: the wrapped lines, less those past the bottom when
    // truncating.
    std::vector<std::string> VisibleLines(RenderCanvas& measurer, const UiRect& rect, float scale) const;
    // Width and height the text wants at that scale; wrapping texts wrap at width.
    Vector2 PreferredSize(RenderCanvas& measurer, float scale, float width) const;

    void Paint(RenderCanvas& canvas, const UiRect& rect, float scale, float alpha) const override;

private:
    std::string m_text;
    float m_fontSize = 24.0f;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalOverflow m_horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_verticalOverflow = VerticalOverflow::Truncate;
    bool m_bold = false;
    Color m_outline = Color::clear();

    struct LineCache {
        const RenderCanvas* measurer = nullptr;
        float width = -1.0f;
        float pixelHeight = -1.0f;
        bool valid = false;
        std::vector<std::string> lines;
    };
    mutable LineCache m_cache;
};

}  // namespace engine

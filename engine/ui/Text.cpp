/*
 * Breaks a string into lines and draws them inside a rectangle whose y axis points up. Lines
 * splits the capped text at newlines, wraps the paragraphs if asked and keeps the latest result in
 * m_cache; VisibleLines copies and trims that for Paint, and PreferredSize measures it for the
 * layout. A setter that can move a line break has to clear the cache and mark the layout dirty.
 */
#include "engine/ui/Text.h"

#include "engine/render/RenderCanvas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Cuts at a character boundary at or before limit, so a cut never splits a UTF-8 sequence.
std::string_view Capped(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte left out; while it is a continuation byte the cut moves back.
    // With limit 4 and a three-byte character at bytes 2 to 4, end goes from 4 to 2 and two bytes
    // are kept.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Greedy wrapping at spaces: a word joins the line unless the joined line measures too wide. A
// single word wider than width stays whole on its own line, and an empty paragraph still gives one
// empty line.
void WrapParagraph(RenderCanvas& measurer, std::string_view paragraph, float width, float pixelHeight, bool bold,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    // The test is <= so that an empty paragraph, or one ending in a space, gets its last empty
    // word; start then becomes size + 1 and the loop ends.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && measurer.MeasureText(candidate, pixelHeight, bold).x > width) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        start = end + 1;
    }
    lines.push_back(std::move(line));
}

}  // namespace

void Text::SetText(std::string value) {
    if (value == m_text) return;
    m_text = std::move(value);
    m_cache.valid = false;
    UiSystem::MarkLayoutDirty();
}

void Text::SetFontSize(float value) {
    // With 1 as the first argument, std::max also turns not-a-number into 1.
    m_fontSize = std::max(1.0f, value);
    m_cache.valid = false;
    UiSystem::MarkLayoutDirty();
}

void Text::SetHorizontalOverflow(HorizontalOverflow value) {
    m_horizontalOverflow = value;
    m_cache.valid = false;
    UiSystem::MarkLayoutDirty();
}

void Text::SetBold(bool value) {
    m_bold = value;
    // Weight and overflow mode are not compared in Lines, so without this reset the old breaks
    // would be served.
    m_cache.valid = false;
    UiSystem::MarkLayoutDirty();
}

// The cache holds a single result, so a call with another measurer, width or height replaces it.
// The returned reference shows the new lines from then on; copy it to keep the old ones.
const std::vector<std::string>& Text::Lines(RenderCanvas& measurer, float width, float pixelHeight) const {
    if (m_cache.valid && m_cache.measurer == &measurer && m_cache.width == width && m_cache.pixelHeight == pixelHeight)
        return m_cache.lines;
    m_cache = LineCache{&measurer, width, pixelHeight, true, {}};
    const std::string_view text = Capped(m_text, kMaxDrawnBytes);
    std::size_t start = 0;
    // As with words, <= keeps the piece after a final newline: "a\n" gives "a" and an empty line,
    // and an empty text gives one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view paragraph = text.substr(start, end - start);
        if (m_horizontalOverflow == HorizontalOverflow::Wrap)
            WrapParagraph(measurer, paragraph, width, pixelHeight, m_bold, m_cache.lines);
        else
            m_cache.lines.emplace_back(paragraph);
        start = end + 1;
    }
    return m_cache.lines;
}

std::vector<std::string> Text::VisibleLines(RenderCanvas& measurer, const UiRect& rect, float scale) const {
    const float pixelHeight = m_fontSize * scale;
    std::vector<std::string> lines = Lines(measurer, rect.size.x, pixelHeight);
    if (m_verticalOverflow == VerticalOverflow::Truncate) {
        // The 0.01 absorbs rounding: at 24 pixels a line, a height of 71.995 still fits three
        // lines, not two.
        const auto fitting = static_cast<std::size_t>(std::max(0.0f, (rect.size.y + 0.01f) / pixelHeight));
        if (lines.size() > fitting) lines.resize(fitting);
    }
    return lines;
}

Vector2 Text::PreferredSize(RenderCanvas& measurer, float scale, float width) const {
    const float pixelHeight = m_fontSize * scale;
    const bool wraps = m_horizontalOverflow == HorizontalOverflow::Wrap && width > 0.0f;
    // Texts that do not wrap use one fixed huge width, so a changing width does not discard their
    // cached lines.
    const auto& lines = Lines(measurer, wraps ? width : 1e9f, pixelHeight);
    float widest = 0.0f;
    for (const std::string& line : lines) widest = std::max(widest, measurer.MeasureText(line, pixelHeight, m_bold).x);
    // An unbreakable word can measure wider than width, hence the cap.
    return {wraps ? std::min(widest, width) : widest, pixelHeight * static_cast<float>(lines.size())};
}

void Text::Paint(RenderCanvas& canvas, const UiRect& rect, float scale, float alpha) const {
    const Color color = EffectiveColor(alpha);
    if (color.a <= 0.0f || m_text.empty()) return;
    const float pixelHeight = m_fontSize * scale;
    const std::vector<std::string> lines = VisibleLines(canvas, rect, scale);
    const auto anchor = static_cast<int>(m_alignment);
    // Relies on TextAnchor running left, center, right within upper, middle, lower, so 5 is column
    // 2, row 1.
    const int column = anchor % 3;
    const int row = anchor / 3;
    const float block = pixelHeight * static_cast<float>(lines.size());
    float top = rect.max().y;
    if (row == 1) top = rect.center().y + block * 0.5f;
    if (row == 2) top = rect.min.y + block;
    const float x = column == 0 ? rect.min.x : (column == 1 ? rect.center().x : rect.max().x);
    const TextAnchor lineAnchor =
        std::array{TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight}[column];
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].empty()) continue;
        // Lines are drawn about their middle. Two lines of 20 centred at y 50 make a block of 40
        // with its top at 70, so they are drawn at 60 and 40.
        const float y = top - pixelHeight * (static_cast<float>(index) + 0.5f);
        canvas.DrawText(lines[index], {x, y}, pixelHeight, color, lineAnchor, m_bold, m_outline);
    }
}

}  // namespace engine

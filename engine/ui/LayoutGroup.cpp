/*
 * Turns a list of preferred child sizes into rectangles for a row or a column, and answers how
 * much room such a line needs. ArrangeLine shrinks the area by the padding through Inner, measures
 * the whole line as one block, places that block through AlignedMin, then hands out slots in the
 * order of the input. PreferredLine makes the same measurement without placing anything. Both take
 * child sizes as already scaled and multiply only padding and spacing by scale. Setters, enabling
 * and disabling just mark the layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

void LayoutGroup::SetPadding(Padding value) {
    m_padding = value;
    UiSystem::MarkLayoutDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    m_childAlignment = value;
    UiSystem::MarkLayoutDirty();
}

void LayoutGroup::SetChildControlWidth(bool value) {
    m_childControlWidth = value;
    UiSystem::MarkLayoutDirty();
}

void LayoutGroup::SetChildControlHeight(bool value) {
    m_childControlHeight = value;
    UiSystem::MarkLayoutDirty();
}

void LayoutGroup::OnEnable() { UiSystem::MarkLayoutDirty(); }

void LayoutGroup::OnDisable() { UiSystem::MarkLayoutDirty(); }

// The lower-left corner moves by the left and bottom padding, as y grows upward. Padding larger
// than the area gives size zero instead of a negative one.
UiRect LayoutGroup::Inner(const UiRect& area, float scale) const {
    const Padding& p = m_padding;
    return {area.min + Vector2{p.left, p.bottom} * scale,
            {std::max(0.0f, area.size.x - (p.left + p.right) * scale),
             std::max(0.0f, area.size.y - (p.top + p.bottom) * scale)}};
}

// Relies on TextAnchor being numbered row by row from the upper left, three to a row. Value 5
// gives column 1.0 and rowFromTop 0.5: a 40 wide block in a 100 wide area starts 60 from the left,
// centred in height. A block larger than the area overflows it, on both sides when centred.
Vector2 LayoutGroup::AlignedMin(const UiRect& area, Vector2 block) const {
    const auto anchor = static_cast<int>(m_childAlignment);
    const float column = static_cast<float>(anchor % 3) * 0.5f;
    const float rowFromTop = static_cast<float>(anchor / 3) * 0.5f;
    return {area.min.x + (area.size.x - block.x) * column, area.min.y + (area.size.y - block.y) * (1.0f - rowFromTop)};
}

std::vector<UiRect> LayoutGroup::ArrangeLine(bool vertical, float spacing, const UiRect& area,
                                             const std::vector<Vector2>& preferred, float scale) const {
    const UiRect inner = Inner(area, scale);
    const float gap = spacing * scale;
    std::vector<Vector2> sizes = preferred;
    for (Vector2& size : sizes) {
        if (vertical && m_childControlWidth) size.x = inner.size.x;
        if (!vertical && m_childControlHeight) size.y = inner.size.y;
    }
    Vector2 block;
    for (const Vector2& size : sizes) {
        if (vertical) {
            block.x = std::max(block.x, size.x);
            block.y += size.y;
        } else {
            block.x += size.x;
            block.y = std::max(block.y, size.y);
        }
    }
    // One gap fewer than children. The check also keeps the unsigned size() - 1 from wrapping on
    // an empty list.
    if (sizes.size() > 1) (vertical ? block.y : block.x) += gap * static_cast<float>(sizes.size() - 1);
    const Vector2 blockMin = AlignedMin(inner, block);

    std::vector<UiRect> slots;
    slots.reserve(sizes.size());
    // A column is filled from the top down, so its cursor starts at the block's upper edge.
    // Heights 20 and 30 with gap 5 make a block of 55: the first child spans 35 to 55, the second
    // 0 to 30.
    float cursor = vertical ? blockMin.y + block.y : blockMin.x;
    for (const Vector2& size : sizes) {
        // Across the line each child is aligned inside the block the same way.
        if (vertical) {
            const float x = AlignedMin({{blockMin.x, 0.0f}, {block.x, 0.0f}}, {size.x, 0.0f}).x;
            slots.push_back({{x, cursor - size.y}, size});
            cursor -= size.y + gap;
        } else {
            const float y = AlignedMin({{0.0f, blockMin.y}, {0.0f, block.y}}, {0.0f, size.y}).y;
            slots.push_back({{cursor, y}, size});
            cursor += size.x + gap;
        }
    }
    return slots;
}

// Must add up sizes and gaps as ArrangeLine does, or a group sized by this would not fit its own
// line. Without children only the padding remains.
Vector2 LayoutGroup::PreferredLine(bool vertical, float spacing, const std::vector<Vector2>& preferred,
                                   float scale) const {
    Vector2 block;
    for (const Vector2& size : preferred) {
        if (vertical) {
            block.x = std::max(block.x, size.x);
            block.y += size.y;
        } else {
            block.x += size.x;
            block.y = std::max(block.y, size.y);
        }
    }
    if (preferred.size() > 1)
        (vertical ? block.y : block.x) += spacing * scale * static_cast<float>(preferred.size() - 1);
    return block + Vector2{m_padding.left + m_padding.right, m_padding.top + m_padding.bottom} * scale;
}

}  // namespace engine

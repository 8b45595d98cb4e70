/*
 * Places equal cells in rows and reports the size they need with padding. Arrange and
 * PreferredSize both take the column count from Columns and use only the number of entries in
 * preferred, not their sizes. Setters mark the layout dirty.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 value) {
    m_cellSize = {std::max(0.0f, value.x), std::max(0.0f, value.y)};
    UiSystem::MarkLayoutDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
    m_spacing = value;
    UiSystem::MarkLayoutDirty();
}

void GridLayoutGroup::SetConstraintCount(int columns) {
    m_constraintCount = std::max(0, columns);
    UiSystem::MarkLayoutDirty();
}

// n columns need n cells and n - 1 gaps, so one gap is added to the width before dividing by cell
// plus gap. With an inner width of 320, cells of 100 and a gap of 10, 330 / 110 gives 3.
int GridLayoutGroup::Columns(float width, float scale) const {
    if (m_constraintCount > 0) return m_constraintCount;
    const float inner = width - (padding().left + padding().right) * scale;
    const float step = (m_cellSize.x + m_spacing.x) * scale;
    // Zero-sized cells without spacing, or a negative spacing, would otherwise divide by zero or
    // give a negative count.
    if (step <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor((inner + m_spacing.x * scale) / step)));
}

std::vector<UiRect> GridLayoutGroup::Arrange(const UiRect& area, const std::vector<Vector2>& preferred,
                                             float scale) const {
    const int columns = Columns(area.size.x, scale);
    const auto count = static_cast<int>(preferred.size());
    // Division rounded up: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 cell = m_cellSize * scale;
    const Vector2 gap = m_spacing * scale;
    // A single short row is aligned by the width it really fills, not by empty columns.
    const int usedColumns = std::min(columns, count);
    const Vector2 block{usedColumns * cell.x + std::max(0, usedColumns - 1) * gap.x,
                        rows * cell.y + std::max(0, rows - 1) * gap.y};
    const Vector2 blockMin = AlignedMin(Inner(area, scale), block);
    std::vector<UiRect> slots;
    slots.reserve(preferred.size());
    for (int index = 0; index < count; ++index) {
        const int column = index % columns;
        const int row = index / columns;
        // y grows upward, so row 0 starts at the block's upper edge and later rows step down.
        const float top = blockMin.y + block.y - row * (cell.y + gap.y);
        slots.push_back({{blockMin.x + column * (cell.x + gap.x), top - cell.y}, cell});
    }
    return slots;
}

// Without a fixed column count the columns come from the current width, so the preferred height
// depends on how wide the element is now.
Vector2 GridLayoutGroup::PreferredSize(const std::vector<Vector2>& preferred, float scale,
                                       const UiRect& current) const {
    const auto count = static_cast<int>(preferred.size());
    const int columns = Columns(current.size.x, scale);
    const int usedColumns = std::min(columns, count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const Vector2 cell = m_cellSize * scale;
    const Vector2 gap = m_spacing * scale;
    return {usedColumns * cell.x + std::max(0, usedColumns - 1) * gap.x + (padding().left + padding().right) * scale,
            rows * cell.y + std::max(0, rows - 1) * gap.y + (padding().top + padding().bottom) * scale};
}

}  // namespace engine

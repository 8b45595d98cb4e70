#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in cells of one size, row by row from the top left; as many
// columns as fit the width, or a fixed number (constraintCount) when set above 0.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 value);
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 value);
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int columns);

    // The number of columns for that many children in a rectangle of that width.
    int Columns(float width, float scale) const;

    std::vector<UiRect> Arrange(const UiRect& area, const std::vector<Vector2>& preferred, float scale) const override;
    Vector2 PreferredSize(const std::vector<Vector2>& preferred, float scale, const UiRect& current) const override;

private:
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    int m_constraintCount = 0;
};

}  // namespace engine

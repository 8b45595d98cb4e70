#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in a column, top to bottom (lists, button bars).
class VerticalLayoutGroup final : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float value);

    std::vector<UiRect> Arrange(const UiRect& area, const std::vector<Vector2>& preferred, float scale) const override;
    Vector2 PreferredSize(const std::vector<Vector2>& preferred, float scale, const UiRect& current) const override;

private:
    float m_spacing = 0.0f;
};

}  // namespace engine

#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in a row, left to right (lists, button bars).
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float value);

    std::vector<UiRect> Arrange(const UiRect& area, const std::vector<Vector2>& preferred, float scale) const override;
    Vector2 PreferredSize(const std::vector<Vector2>& preferred, float scale, const UiRect& current) const override;

private:
    float m_spacing = 0.0f;
};

}  // namespace engine

/*
 * Stores the gap between children and passes it to the inherited line helpers for both placing and
 * measuring, so the two work from the same spacing; changing it marks the layout dirty.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void HorizontalLayoutGroup::SetSpacing(float value) {
    m_spacing = value;
    UiSystem::MarkLayoutDirty();
}

std::vector<UiRect> HorizontalLayoutGroup::Arrange(const UiRect& area, const std::vector<Vector2>& preferred,
                                                   float scale) const {
    return ArrangeLine(false, m_spacing, area, preferred, scale);
}

Vector2 HorizontalLayoutGroup::PreferredSize(const std::vector<Vector2>& preferred, float scale, const UiRect&) const {
    return PreferredLine(false, m_spacing, preferred, scale);
}

}  // namespace engine

/*
 * Passes its spacing and the same flag to both line helpers, so measuring and arranging follow the
 * same settings.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void VerticalLayoutGroup::SetSpacing(float value) {
    m_spacing = value;
    // Only sets a flag; the rectangles keep their old places until the next layout pass.
    UiSystem::MarkLayoutDirty();
}

std::vector<UiRect> VerticalLayoutGroup::Arrange(const UiRect& area, const std::vector<Vector2>& preferred,
                                                 float scale) const {
    return ArrangeLine(true, m_spacing, area, preferred, scale);
}

Vector2 VerticalLayoutGroup::PreferredSize(const std::vector<Vector2>& preferred, float scale, const UiRect&) const {
    return PreferredLine(true, m_spacing, preferred, scale);
}

}  // namespace engine

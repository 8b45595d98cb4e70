/*
 * Marks the interface layout dirty whenever a fit mode is set or the component goes on or off; no
 * size is worked out here.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    m_horizontalFit = value;
    UiSystem::MarkLayoutDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    m_verticalFit = value;
    UiSystem::MarkLayoutDirty();
}

void ContentSizeFitter::OnEnable() { UiSystem::MarkLayoutDirty(); }

void ContentSizeFitter::OnDisable() { UiSystem::MarkLayoutDirty(); }

}  // namespace engine

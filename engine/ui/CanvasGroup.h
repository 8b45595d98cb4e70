#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Settings for a whole subtree of the interface: its alpha (multiplied into every element
// below), whether it can be hit (off: presses go through to whatever lies beneath), and
// whether its controls react. Groups above it count too unless ignoreParentGroups.
class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return m_alpha; }
    // Clamped to 0…1.
    void SetAlpha(float value);
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    // Whether the groups on and above an object let its controls react.
    static bool AllowsInteraction(const class GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_blocksRaycasts = true;
    bool m_interactable = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine

/*
 * Shows a value by scaling a fill sprite and shifting it to keep its left edge in place. SetFill
 * has to run before the first update, since it records the scale that counts as full.
 */
#include "combat/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Corvane::Brasswing {

void HealthBar::SetFill(engine::Transform* fill, float fullWidth) {
    m_fill = fill;
    m_fullWidth = fullWidth;
    if (fill != nullptr) m_fullScaleX = fill->localScale().x;
}

void HealthBar::UpdateValue(float progress, bool isReverse) {
    const float value = isReverse ? 1.0f - progress : progress;
    // An overkill hit reports negative hit points; the gauge simply reads empty.
    m_fillAmount = std::clamp(value, 0.0f, 1.0f);
    if (m_fill == nullptr) return;
    const engine::Vector3 scale = m_fill->localScale();
    m_fill->SetLocalScale({m_fullScaleX * m_fillAmount, scale.y, scale.z});
    const engine::Vector3 position = m_fill->localPosition();
    // For a centred sprite with a full width of 2, a fill of 0.25 moves the centre to -0.75, so
    // the sprite spans -1 to -0.5.
    m_fill->SetLocalPosition({-0.5f * m_fullWidth * (1.0f - m_fillAmount), position.y, position.z});
}

void HealthBar::Show(bool show) { gameObject()->SetActive(show); }

void HealthBar::Update() {
    if (const engine::Transform* root = m_root.Get()) transform()->SetLocalRotation(root->rotation());
}

}  // namespace Corvane::Brasswing

/*
 * Writes a damage amount into a text mesh among the object's children and lifts the object each
 * frame by its speed times the elapsed time.
 */
#include "combat/FloatingDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

#include <fmt/format.h>

namespace Corvane::Brasswing {

void FloatingDamage::Awake() { m_damageTxt = gameObject()->GetComponentInChildren<engine::TextMesh>(true); }

void FloatingDamage::UpdateDamageTxt(float damage) {
    if (m_damageTxt != nullptr) m_damageTxt->SetText(DamageText(damage));
}

// Always prints one decimal, so 7 becomes "-7.0".
std::string FloatingDamage::DamageText(float damage) { return fmt::format("-{:.1f}", damage); }

void FloatingDamage::Update() { transform()->Translate({0.0f, riseSpeed * engine::Time::deltaTime(), 0.0f}); }

}  // namespace Corvane::Brasswing

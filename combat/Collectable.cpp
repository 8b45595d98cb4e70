/*
 * Draws a drop's amount without applying the multiplier, which is left to the subclasses, and
 * grants it through TriggerHandle before deactivating the object.
 */
#include "combat/Collectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Corvane::Brasswing {

void Collectable::Init(int bonusMultier) {
    m_bonusMultier = bonusMultier;
    if (m_stat != nullptr) m_bonus = engine::Random::Range(m_stat->minBonus, m_stat->maxBonus);
}

void Collectable::Trigger() {
    if (m_stat == nullptr) return;
    TriggerHandle();
    gameObject()->SetActive(false);
}

}  // namespace Corvane::Brasswing

/*
 * Collects a chest as soon as it is initialised; the base Init must store the multiplier before
 * Trigger, because TriggerHandle passes it to the BundleReward.
 */
#include "combat/ChestCollectable.h"

#include "combat/BundleReward.h"
#include "engine/core/GameObject.h"

namespace Corvane::Brasswing {

void ChestCollectable::Awake() { m_bundleReward = gameObject()->GetComponent<BundleReward>(); }

void ChestCollectable::Init(int bonusMultier) {
    Collectable::Init(bonusMultier);
    Trigger();
}

void ChestCollectable::TriggerHandle() {
    if (m_bundleReward != nullptr) m_bundleReward->GetReward(m_bonusMultier);
}

}  // namespace Corvane::Brasswing

#pragma once

#include "combat/Collectable.h"

namespace Corvane::Brasswing {

class BundleReward;

// A chest: filled by the BundleReward on the same object and queued for opening later.
class ChestCollectable : public Collectable {
public:
    void Awake() override;
    void Init(int bonusMultier) override;
    void TriggerHandle() override;

private:
    BundleReward* m_bundleReward = nullptr;
};

}  // namespace Corvane::Brasswing

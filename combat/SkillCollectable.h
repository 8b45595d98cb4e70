#pragma once

#include "combat/Collectable.h"

namespace Corvane::Brasswing {

// Collected skills: the drawn number of random skill types (repeats allowed) handed to
// the collected-skill store; the skill bar is told 0.15 s later.
class SkillCollectable : public Collectable {
public:
    static constexpr float kSkillBarDelay = 0.15f;

    SkillCollectable();

    // The multiplier is not applied to skills.
    void Init(int bonusMultier) override;
    void TriggerHandle() override;
    void UpdateSkillCollected();
};

}  // namespace Corvane::Brasswing

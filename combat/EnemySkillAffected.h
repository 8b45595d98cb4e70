#pragma once

#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

class ISkillController;

// How the freeze and the half-movement skills hold its enemy. A skill without a controller
// leaves the enemy unfrozen and at full speed.
class EnemySkillAffected : public engine::Behaviour {
public:
    bool IsFreezing() const { return m_isFreezing; }
    bool IsMovementReduced() const { return m_isMovementReduced; }

    // Attaches to both skill controllers once (a pooled enemy is never registered twice)
    // and takes over their current state, so an enemy released during a skill starts
    // frozen or slowed.
    void SetupSkill();

    void Freeze() { m_isFreezing = true; }
    void Unfreeze() { m_isFreezing = false; }
    void MovingReduced() { m_isMovementReduced = true; }
    void BackToNormalMoving() { m_isMovementReduced = false; }

private:
    static void Attach(ISkillController& controller, const engine::Action<>& onTrigger, const engine::Action<>& onStop);

    bool m_isFreezing = false;
    bool m_isMovementReduced = false;
};

}  // namespace Corvane::Brasswing

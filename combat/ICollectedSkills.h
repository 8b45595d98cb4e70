#pragma once

#include "combat/ISkillController.h"
#include "data/SkillCollectedType.h"

namespace Corvane::Brasswing {

// The player's collected skills as combat needs them: the controller of a skill (for the
// freeze and the half movement) and adding skills a drop grants. The skills' module
// implements it and installs it through CombatSeams.
class ICollectedSkills {
public:
    virtual ~ICollectedSkills() = default;

    // Null when the skill has no controller.
    virtual ISkillController* GetSkillController(SkillCollectedType type) = 0;
    // Adds amount of the skill, within the skill's own capacity.
    virtual void AddSkill(SkillCollectedType type, int amount) = 0;
};

}  // namespace Corvane::Brasswing

#pragma once

#include "combat/ISkillController.h"
#include "data/SkillCollectedType.h"

#include <string>

namespace Corvane::Brasswing {

// The player's collected skills as combat and chests need them: the controller of a skill
// (for the freeze and the half movement), adding skills a drop or a chest grants, and the
// skill's icon. The skills' module
// implements it and installs it through CombatSeams.
class ICollectedSkills {
public:
    virtual ~ICollectedSkills() = default;

    // Null when the skill has no controller.
    virtual ISkillController* GetSkillController(SkillCollectedType type) = 0;
    // Adds amount of the skill, within the skill's own capacity.
    virtual void AddSkill(SkillCollectedType type, int amount) = 0;
    // The sprite name of the skill's icon, for reward lines; empty when the skill has no
    // controller.
    virtual std::string SkillIconName(SkillCollectedType type) const = 0;
};

}  // namespace Corvane::Brasswing

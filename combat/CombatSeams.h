#pragma once

#include "combat/ICollectedSkills.h"
#include "combat/ICombatBoosters.h"
#include "framework/Installed.h"

namespace Corvane::Brasswing {

// Where combat finds the pieces a later module provides: the collected skills and the
// boosters. The scene (or a test) installs them and removes them when it ends; nothing
// installed means no skill is running and no booster is active.
class CombatSeams {
public:
    static Installed<ICollectedSkills>& CollectedSkills();
    static Installed<ICombatBoosters>& Boosters();

    // Shortcuts that read "inactive" when nothing is installed.
    static ISkillController* SkillController(SkillCollectedType type);
    static bool IsDoubleEnemyCoinActive();
    static bool IsInvincibleShieldActive();
};

}  // namespace Corvane::Brasswing

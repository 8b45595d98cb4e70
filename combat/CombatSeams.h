#pragma once

#include "combat/ICollectedSkills.h"
#include "combat/ICombatBoosters.h"
#include "combat/IGunBoosters.h"
#include "engine/core/Runtime.h"
#include "framework/Installed.h"

namespace Corvane::Brasswing {

// The installed pieces combat reaches through its seams, kept in the Runtime.
struct CombatSeamSlots {
    Installed<ICollectedSkills> collectedSkills;
    Installed<ICombatBoosters> boosters;
    Installed<IGunBoosters> gunBoosters;
};

// Where combat finds the pieces a later module provides: the collected skills and the
// boosters. The scene (or a test) installs them and removes them when it ends; nothing
// installed means no skill is running and no booster is active.
class CombatSeams {
public:
    // Gives a Runtime the empty seams; whoever makes a Runtime for the game installs them.
    static void InstallState(engine::Runtime& runtime);

    static Installed<ICollectedSkills>& CollectedSkills();
    static Installed<ICombatBoosters>& Boosters();
    static Installed<IGunBoosters>& GunBoosters();

    // Shortcuts that read "inactive" when nothing is installed.
    static ISkillController* SkillController(SkillCollectedType type);
    static bool IsDoubleEnemyCoinActive();
    static bool IsInvincibleShieldActive();
};

}  // namespace Corvane::Brasswing

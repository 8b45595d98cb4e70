/*
 * Gives combat one place to look up skills and boosters through slots held by the current Runtime.
 * InstallState puts the slots there, the accessors hand them out by reference for installing or
 * reading, and the shortcuts turn an empty slot into null or false.
 */
#include "combat/CombatSeams.h"

namespace Corvane::Brasswing {

namespace {
CombatSeamSlots& Slots() { return engine::Runtime::Current().Get<CombatSeamSlots>(); }
}  // namespace

void CombatSeams::InstallState(engine::Runtime& runtime) { runtime.Install<CombatSeamSlots>(); }

Installed<ICollectedSkills>& CombatSeams::CollectedSkills() { return Slots().collectedSkills; }

Installed<ICombatBoosters>& CombatSeams::Boosters() { return Slots().boosters; }

Installed<IGunBoosters>& CombatSeams::GunBoosters() { return Slots().gunBoosters; }

ISkillController* CombatSeams::SkillController(SkillCollectedType type) {
    // The result is null when no skills are installed, so callers check it before use.
    ICollectedSkills* skills = CollectedSkills().Get();
    return skills != nullptr ? skills->GetSkillController(type) : nullptr;
}

bool CombatSeams::IsDoubleEnemyCoinActive() {
    const ICombatBoosters* boosters = Boosters().Get();
    return boosters != nullptr && boosters->IsDoubleEnemyCoinActive();
}

bool CombatSeams::IsInvincibleShieldActive() {
    const ICombatBoosters* boosters = Boosters().Get();
    return boosters != nullptr && boosters->IsInvincibleShieldActive();
}

}  // namespace Corvane::Brasswing

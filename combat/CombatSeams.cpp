#include "combat/CombatSeams.h"

namespace Corvane::Brasswing {

Installed<ICollectedSkills>& CombatSeams::CollectedSkills() {
    static Installed<ICollectedSkills> installed;
    return installed;
}

Installed<ICombatBoosters>& CombatSeams::Boosters() {
    static Installed<ICombatBoosters> installed;
    return installed;
}

ISkillController* CombatSeams::SkillController(SkillCollectedType type) {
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

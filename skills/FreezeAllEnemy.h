#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "skills/SkillController.h"

namespace Corvane::Brasswing {

// The freeze skill. The enemies freeze themselves on its trigger and stop events; this
// controller only beeps the skill's trigger sound every second while the freeze runs.
class FreezeAllEnemy : public SkillController {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Starts the beeps (a listener of the skill's own trigger); a skill without a stat or
    // sound plays none.
    void PlayBeepSound();

private:
    engine::Routine BeepRoutine();
    engine::Action<> BeepListener() { return engine::Action<>::Bind<&FreezeAllEnemy::PlayBeepSound>(this); }

    engine::RoutineHandle m_beeps;
};

}  // namespace Corvane::Brasswing

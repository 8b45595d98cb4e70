#pragma once

#include "data/SkillCollectedType.h"

namespace Corvane::Brasswing {

// What pressing a skill's button does (the HUD's skill buttons and the skill keys): when
// the player holds the skill, the game is being played and not paused, trigger it; an
// accepted trigger plays the skill's trigger sound and counts one UseSkill quest step.
// Returns whether the skill was triggered.
bool SkillButtonPress(SkillCollectedType type);

}  // namespace Corvane::Brasswing

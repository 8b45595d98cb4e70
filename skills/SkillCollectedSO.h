#pragma once

#include <string>

namespace Corvane::Brasswing {

// The authored numbers of one collected skill: how long its effect runs, how long it
// cannot be triggered again (counted from the trigger), how many the player can hold, its
// icon and the clip played when it is triggered. One shared instance per skill type.
struct SkillCollectedSO {
    virtual ~SkillCollectedSO() = default;

    float timeTrigger = 0.0f;
    float cooldownTime = 0.0f;
    int capacity = 1;
    std::string skillIcon;
    std::string triggerSoundFx;
};

}  // namespace Corvane::Brasswing

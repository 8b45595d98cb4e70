#pragma once

#include <string_view>

namespace Corvane::Brasswing {

// Where the skills send the clips they play (the trigger sound, the freeze beeps). The
// audio module implements it; SkillSounds holds the installed one.
class ISkillSounds {
public:
    virtual ~ISkillSounds() = default;

    virtual void PlaySound(std::string_view clipName) = 0;
};

}  // namespace Corvane::Brasswing

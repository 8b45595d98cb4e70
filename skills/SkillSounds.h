#pragma once

#include "skills/ISkillSounds.h"

#include <string_view>

namespace Corvane::Brasswing {

// The sound player the skills use, kept as a service of the current Runtime. Its owner
// installs it and removes it (Install(nullptr)) before it goes; with none installed the
// skills play nothing.
class SkillSounds {
public:
    static void Install(ISkillSounds* sounds);
    static ISkillSounds* Installed();
    // Plays the clip on the installed player; an empty name or no player plays nothing.
    static void Play(std::string_view clipName);
};

}  // namespace Corvane::Brasswing

#pragma once

#include "ui/IEffectSounds.h"

#include <string_view>

namespace Corvane::Brasswing {

// The sound player effects use, kept as a service of the current Runtime. Its owner
// installs it and removes it (Install(nullptr)) before it goes; with none installed the
// effects are silent.
class EffectSounds {
public:
    static void Install(IEffectSounds* sounds);
    static IEffectSounds* Installed();
    // Plays the clip on the installed player; an empty name or no player plays nothing.
    static void Play(std::string_view clipName);
};

}  // namespace Corvane::Brasswing

#pragma once

#include "audio/AudioAssets.h"
#include "audio/AudioController.h"

namespace Corvane::Brasswing {

// The game's audio object: the audio controller with the sound table, a child "Music"
// source and a child "Sound Effects" source, and the skills' sound player. Built with the
// data scene, so it survives every scene load.
class AudioPrefab {
public:
    static AudioController* Build(const AudioAssets& assets);
};

}  // namespace Corvane::Brasswing

/*
 * Measures sounds and tunes: the layer that ends last or the longest voice decides, a voice is the
 * sum of its notes, and empty lists give 0.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>

namespace engine {

float SoundRecipe::length() const {
    float longest = 0.0f;
    for (const SoundLayer& layer : layers) longest = std::max(longest, layer.end());
    return longest;
}

float MusicVoice::beats() const {
    float total = 0.0f;
    for (const MusicNote& note : notes) total += note.beats;
    return total;
}

float MusicTrack::beats() const {
    float longest = 0.0f;
    for (const MusicVoice& voice : voices) longest = std::max(longest, voice.beats());
    return longest;
}

}  // namespace engine

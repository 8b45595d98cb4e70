#pragma once

#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace engine {

// Renders recipes to mono PCM. Every render is deterministic (noise comes from its own
// seeded generator, never the game's), starts and ends at silence, and is scaled down
// when the layers together would reach past kPeak, so no clip ever clips.
class Synthesiser {
public:
    // The highest sample a render leaves (about -1 dBFS).
    static constexpr float kPeak = 0.89f;
    // Shortest attack and release a layer gets, so that no layer starts or stops with a click.
    static constexpr float kShortestFade = 0.002f;

    // What a render takes: the frames its clip holds and the frames it computes (every layer
    // or note, its release included). Counted in double so that no recipe can wrap them.
    struct RenderSize {
        double heldFrames = 0.0;
        double computedFrames = 0.0;
    };
    static RenderSize SizeOf(const SoundRecipe& recipe, int sampleRate);
    static RenderSize SizeOf(const MusicTrack& track, int sampleRate);

    static std::vector<float> RenderSound(const SoundRecipe& recipe, int sampleRate);
    // One loop of the tune: sounds still ringing at the loop's end are folded back onto its
    // start, so playing it over and over is seamless.
    static std::vector<float> RenderMusic(const MusicTrack& track, int sampleRate);
};

}  // namespace engine

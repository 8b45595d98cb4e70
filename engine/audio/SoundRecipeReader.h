#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/storage/JsonNode.h"

#include <vector>

namespace engine {

// Reads and checks authored sound recipes and tunes. Every problem throws AssetError with
// the file and JSON path: an unknown waveform, a negative or too loud volume, a sound or
// tune of no length or longer than kLongestSeconds, a frequency the sample rate cannot
// carry, a note that is not a note.
// A sound:  { "name": "click", "layers": [ { "waveform": "square", "frequency": 900,
//             "slideTo": 600, "start": 0, "duration": 0.04, "volume": 0.4,
//             "envelope": { "attack": 0.002, "decay": 0.02, "sustain": 0.3, "release": 0.02 },
//             "filter": { "type": "lowpass", "cutoff": 3000 } } ] }
// A tune:   { "name": "theme", "tempo": 120, "voices": [ { "instrument": { "waveform":
//             "triangle", "volume": 0.3, "envelope": {...} }, "notes": "C4 E4 G4/2 -/2" } ] }
// A clip that would hold more than kMostClipFrames frames, or whose layers or notes would
// take more than kMostComputedFrames frames to render (long releases count), is refused.
// Notes are a letter A-G, an optional # or b, an octave 0-8, and an optional "/beats"
// (1 when absent); "-" is a rest.
class SoundRecipeReader {
public:
    static constexpr float kLongestSeconds = 600.0f;
    // A clip is rendered whole into memory the first time it plays, so what one render may
    // hold and compute is bounded: 2^23 frames is 32 MB, over three minutes at 44.1 kHz.
    static constexpr double kMostClipFrames = 8'388'608.0;
    static constexpr double kMostComputedFrames = 16'777'216.0;

    static SoundRecipe ReadSound(const JsonNode& node, int sampleRate);
    static MusicTrack ReadTrack(const JsonNode& node, int sampleRate);
    // The frequency of a note name such as "A4" (440) or "C#3"; 0 when it is no note.
    static float NoteFrequency(std::string_view name);
};

}  // namespace engine

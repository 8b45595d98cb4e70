#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Gain over a layer's life: rises to 1 in attack seconds, falls to sustain in decay
// seconds, holds until the layer's duration is over, then fades to 0 in release seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

struct SoundFilter {
    enum class Type { None, LowPass, HighPass };
    Type type = Type::None;
    float cutoff = 0.0f;  // Hz
};

// One voice of a sound: an oscillator (or noise) gliding from frequency to slideTo over
// its duration, shaped by its envelope and filter, mixed in at start seconds.
struct SoundLayer {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;
    float slideTo = 440.0f;
    float start = 0.0f;
    float duration = 0.1f;
    float volume = 0.5f;
    Envelope envelope;
    SoundFilter filter;

    // When the layer falls silent, release included.
    float end() const { return start + duration + envelope.release; }
};

// A sound effect: its layers mixed together.
struct SoundRecipe {
    std::string name;
    std::vector<SoundLayer> layers;

    float length() const;
};

// A note of a pattern; frequency 0 is a rest.
struct MusicNote {
    float frequency = 0.0f;
    float beats = 1.0f;
};

// One line of a tune, played by one instrument (a layer whose frequency and duration each
// note sets).
struct MusicVoice {
    SoundLayer instrument;
    std::vector<MusicNote> notes;

    float beats() const;
};

// A looping tune: its voices start together, and the loop is as long as the longest.
struct MusicTrack {
    std::string name;
    float tempo = 120.0f;  // beats per minute
    std::vector<MusicVoice> voices;

    float beats() const;
    float length() const { return beats() * 60.0f / tempo; }
};

}  // namespace engine

/*
 * Turns sound recipes and music tracks into buffers of mono float samples by summing layers. A
 * render allocates silence, lets AddLayer mix in each layer (oscillator, then filter, then
 * envelope and volume), and finally scales the whole mix if its peak is too high. Music takes the
 * same path: each sounding note is first turned into a layer, and its tail may wrap round to the
 * start of the loop. The SizeOf functions apply the same length rules without rendering. Nothing
 * is kept between calls.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

// Small, fast and the same on every machine.
class NoiseSource {
public:
    // Zero is a fixed point of the shifts and xors in Next: a zero state would stay zero and give
    // -1 for ever, so it is replaced.
    explicit NoiseSource(std::uint32_t seed) : m_state(seed == 0 ? 0x9e3779b9u : seed) {}
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on -1..1.
        return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t m_state;
};

// The phase counts cycles and must lie in 0..1, which AddLayer ensures by wrapping it. Noise
// ignores it and draws the next random value instead.
float Oscillate(Waveform waveform, double phase, NoiseSource& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Triangle:
            // Phase 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
            return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5));
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// The envelope's level while the note is held, t seconds in.
float HeldLevel(const Envelope& envelope, float attack, float t) {
    // AddLayer raises attack to at least kShortestFade, so this never divides by zero.
    if (t < attack) return t / attack;
    t -= attack;
    // With a decay of 0 the test fails and the division is skipped. With a sustain of 0.5, halfway
    // through the decay the level is 0.75.
    if (t < envelope.decay) return 1.0f - (1.0f - envelope.sustain) * (t / envelope.decay);
    return envelope.sustain;
}

float EnvelopeLevel(const SoundLayer& layer, float attack, float release, float t) {
    if (t < layer.duration) return HeldLevel(layer.envelope, attack, t);
    const float fade = (t - layer.duration) / release;
    // The release fades from the level reached at the end of the duration, not from full level. A
    // layer of 0.05 s with an attack of 0.1 s has only reached 0.5, so halfway through its release
    // it is at 0.25.
    return fade >= 1.0f ? 0.0f : HeldLevel(layer.envelope, attack, layer.duration) * (1.0f - fade);
}

std::size_t FramesOf(float seconds, int sampleRate) {
    return static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * sampleRate));
}

// Frames that hold the whole of seconds; a float's rounding error is no extra frame.
std::size_t FramesToHold(float seconds, int sampleRate) {
    // 0.1f is slightly above 0.1, so at 44100 Hz the product is just over 4410 and a bare ceil
    // would give 4411 frames.
    return static_cast<std::size_t>(std::ceil(static_cast<double>(seconds) * sampleRate - 0.01));
}

float FilterCoefficient(float cutoff, int sampleRate) {
    // Step of a one-pole low-pass filter: near 0 for a low cutoff, so the output follows slowly,
    // and near 1 for a high one.
    return 1.0f - static_cast<float>(std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate));
}

// Adds the layer into out from frame first on; with wrap, frames past the end continue at
// the start.
void AddLayer(std::vector<float>& out, const SoundLayer& layer, int sampleRate, std::size_t first, bool wrap,
              std::uint32_t seed) {
    // An empty buffer would make the modulo below divide by zero.
    if (out.empty()) return;
    const float attack = std::max(layer.envelope.attack, Synthesiser::kShortestFade);
    const float release = std::max(layer.envelope.release, Synthesiser::kShortestFade);
    const std::size_t frames = FramesToHold(layer.duration + release, sampleRate);
    const double ratio = layer.frequency > 0.0f ? static_cast<double>(layer.slideTo) / layer.frequency : 1.0;
    const float coefficient = FilterCoefficient(layer.filter.cutoff, sampleRate);
    NoiseSource noise(seed);
    double phase = 0.0;
    float lowPassed = 0.0f;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::size_t index = first + frame;
        if (index >= out.size()) {
            if (!wrap) break;
            // A modulo rather than one subtraction, because a tail may be longer than the whole
            // loop. In a loop of 100 frames, index 215 lands on 15.
            index %= out.size();
        }
        const float t = static_cast<float>(frame) / static_cast<float>(sampleRate);
        float sample = Oscillate(layer.waveform, phase, noise);
        double frequency = layer.frequency;
        // The slide is geometric, so equal times cover equal musical intervals: from 440 to 880 Hz
        // the midpoint is about 622 Hz. The cap at 1 holds the final pitch through the release.
        if (ratio != 1.0) frequency *= std::pow(ratio, std::min(1.0, static_cast<double>(t) / layer.duration));
        // The phase is accumulated, not computed from t, so a changing frequency bends the wave
        // without a jump.
        phase += frequency / sampleRate;
        phase -= std::floor(phase);
        if (layer.filter.type != SoundFilter::Type::None) {
            lowPassed += coefficient * (sample - lowPassed);
            // High-pass is what remains once the low-passed part is taken away.
            sample = layer.filter.type == SoundFilter::Type::LowPass ? lowPassed : sample - lowPassed;
        }
        out[index] += sample * layer.volume * EnvelopeLevel(layer, attack, release, t);
    }
}

// A note as the instrument plays it: it rings until the next begins, so its release tail
// starts a little early.
SoundLayer PlayedNote(const SoundLayer& instrument, const MusicNote& note, float secondsPerBeat) {
    SoundLayer played = instrument;
    played.frequency = note.frequency;
    // Equal ends make the ratio in AddLayer 1, so a slide set on the instrument has no effect on
    // notes.
    played.slideTo = note.frequency;
    // Half the release overlaps the next note. At 120 beats per minute a one-beat note lasts 0.5
    // s; with a release of 0.2 s it is held for 0.4 s and falls silent at 0.6 s. The lower bound
    // keeps very short notes from getting a zero or negative duration.
    played.duration =
        std::max(Synthesiser::kShortestFade,
                 note.beats * secondsPerBeat - std::max(played.envelope.release, Synthesiser::kShortestFade) * 0.5f);
    return played;
}

double ComputedFrames(const SoundLayer& layer, int sampleRate) {
    return (static_cast<double>(layer.duration) + std::max(layer.envelope.release, Synthesiser::kShortestFade)) *
           sampleRate;
}

// Layers overlap, so the length is the latest end among them, not their sum; a recipe without
// layers gives 0.
float SoundLength(const SoundRecipe& recipe) {
    float length = 0.0f;
    for (const SoundLayer& layer : recipe.layers)
        length = std::max(length,
                          layer.start + layer.duration + std::max(layer.envelope.release, Synthesiser::kShortestFade));
    return length;
}

void KeepBelowPeak(std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // Quiet clips are left as they are, and silence never reaches the division below.
    if (peak <= Synthesiser::kPeak) return;
    const float scale = Synthesiser::kPeak / peak;
    for (float& sample : samples) sample *= scale;
}

}  // namespace

Synthesiser::RenderSize Synthesiser::SizeOf(const SoundRecipe& recipe, int sampleRate) {
    RenderSize size;
    size.heldFrames = static_cast<double>(SoundLength(recipe)) * sampleRate;
    for (const SoundLayer& layer : recipe.layers) size.computedFrames += ComputedFrames(layer, sampleRate);
    return size;
}

Synthesiser::RenderSize Synthesiser::SizeOf(const MusicTrack& track, int sampleRate) {
    RenderSize size;
    size.heldFrames = static_cast<double>(track.length()) * sampleRate;
    const float secondsPerBeat = 60.0f / track.tempo;
    for (const MusicVoice& voice : track.voices)
        for (const MusicNote& note : voice.notes)
            if (note.frequency > 0.0f)
                size.computedFrames += ComputedFrames(PlayedNote(voice.instrument, note, secondsPerBeat), sampleRate);
    return size;
}

std::vector<float> Synthesiser::RenderSound(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> samples(FramesToHold(SoundLength(recipe), sampleRate), 0.0f);
    // Each layer gets its own seed, so two noise layers don't add up the same samples; starting
    // from a fixed value makes every render repeatable.
    std::uint32_t seed = 1;
    for (const SoundLayer& layer : recipe.layers)
        AddLayer(samples, layer, sampleRate, FramesOf(layer.start, sampleRate), false, seed++);
    KeepBelowPeak(samples);
    return samples;
}

std::vector<float> Synthesiser::RenderMusic(const MusicTrack& track, int sampleRate) {
    // Tails get no extra room here, since AddLayer wraps them round to the start.
    std::vector<float> samples(FramesOf(track.length(), sampleRate), 0.0f);
    const float secondsPerBeat = 60.0f / track.tempo;
    std::uint32_t seed = 1;
    for (const MusicVoice& voice : track.voices) {
        float beat = 0.0f;
        for (const MusicNote& note : voice.notes) {
            if (note.frequency > 0.0f)
                AddLayer(samples, PlayedNote(voice.instrument, note, secondsPerBeat), sampleRate,
                         FramesOf(beat * secondsPerBeat, sampleRate), true, seed++);
            // Rests advance the beat too, so this stays outside the test.
            beat += note.beats;
        }
    }
    KeepBelowPeak(samples);
    return samples;
}

}  // namespace engine

/*
 * Turns JSON nodes into sound recipes and music tracks, refusing bad values on the node that holds
 * them. ReadSound and ReadTrack gather the parts through the small readers above them, each
 * checking its own field. Limits that depend on several fields, total length and render size, are
 * checked last, once the whole recipe is built. ReadVoicing serves layers and instruments alike;
 * timing and pitch are added by ReadLayer, or come from the notes of a tune.
 */
#include "engine/audio/SoundRecipeReader.h"

#include "engine/audio/Synthesiser.h"

#include <fmt/format.h>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

constexpr float kLoudest = 1.0f;
constexpr float kLowestFrequency = 1.0f;

// Names match exactly, in lower case. Fail throws, so no value is needed after it.
Waveform ReadWaveform(const JsonNode& node) {
    const std::string name = node.AsString();
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "noise") return Waveform::Noise;
    node.Fail("unknown waveform '" + name + "' (sine, square, saw, triangle or noise)");
}

float ReadVolume(const JsonNode& node) {
    const float volume = node.AsFloat();
    node.Check(volume >= 0.0f, "a volume cannot be negative");
    node.Check(volume <= kLoudest, "a volume above 1 would clip");
    return volume;
}

// Zero is allowed here, as a start or an envelope stage may be 0; ReadDuration adds the stricter
// rule.
float ReadSeconds(const JsonNode& node) {
    const float seconds = node.AsFloat();
    node.Check(seconds >= 0.0f, "a time cannot be negative");
    node.Check(seconds <= SoundRecipeReader::kLongestSeconds, "over 10 minutes is no sound of a game");
    return seconds;
}

float ReadDuration(const JsonNode& node) {
    const float seconds = ReadSeconds(node);
    node.Check(seconds > 0.0f, "a sound needs a length above zero");
    return seconds;
}

float ReadFrequency(const JsonNode& node, int sampleRate) {
    const float frequency = node.AsFloat();
    node.Check(frequency >= kLowestFrequency, "a frequency must be at least 1 Hz");
    // Half the sample rate is the highest pitch samples can carry: at 44100 that is 22050 Hz,
    // itself still allowed. The test is negated so that NaN fails too.
    if (!(frequency <= sampleRate / 2.0f))
        node.Fail(
            fmt::format("a frequency above {} Hz cannot be played at {} samples a second", sampleRate / 2, sampleRate));
    return frequency;
}

// Each field left out keeps the default from Envelope, so an envelope giving just a decay still
// has an attack of 0.005 and a release of 0.02.
Envelope ReadEnvelope(const JsonNode& node) {
    Envelope envelope;
    if (node.Has("attack")) envelope.attack = ReadSeconds(node["attack"]);
    if (node.Has("decay")) envelope.decay = ReadSeconds(node["decay"]);
    if (node.Has("sustain")) envelope.sustain = node["sustain"].AsFloat(0.0f, 1.0f);
    if (node.Has("release")) envelope.release = ReadSeconds(node["release"]);
    return envelope;
}

SoundFilter ReadFilter(const JsonNode& node, int sampleRate) {
    // A layer without a filter node keeps Type::None; once there is a node, its type must be one
    // of the two names.
    SoundFilter filter;
    const JsonNode type = node["type"];
    const std::string name = type.AsString();
    if (name == "lowpass")
        filter.type = SoundFilter::Type::LowPass;
    else if (name == "highpass")
        filter.type = SoundFilter::Type::HighPass;
    else
        type.Fail("unknown filter '" + name + "' (lowpass or highpass)");
    filter.cutoff = ReadFrequency(node["cutoff"], sampleRate);
    return filter;
}

// What a layer and an instrument share: its sound, not its timing or pitch.
SoundLayer ReadVoicing(const JsonNode& node, int sampleRate) {
    // An instrument keeps the default frequency, slideTo, start and duration, as it does not pass
    // through ReadLayer.
    SoundLayer layer;
    layer.waveform = ReadWaveform(node["waveform"]);
    layer.volume = ReadVolume(node["volume"]);
    if (node.Has("envelope")) layer.envelope = ReadEnvelope(node["envelope"]);
    if (node.Has("filter")) layer.filter = ReadFilter(node["filter"], sampleRate);
    return layer;
}

SoundLayer ReadLayer(const JsonNode& node, int sampleRate) {
    SoundLayer layer = ReadVoicing(node, sampleRate);
    // Noise has no pitch; its colour comes from the filter.
    if (layer.waveform != Waveform::Noise || node.Has("frequency"))
        layer.frequency = ReadFrequency(node["frequency"], sampleRate);
    // Without slideTo the pitch must hold still. Leaving the field at its default would make a 900
    // Hz layer glide to 440.
    layer.slideTo = node.Has("slideTo") ? ReadFrequency(node["slideTo"], sampleRate) : layer.frequency;
    if (node.Has("start")) layer.start = ReadSeconds(node["start"]);
    layer.duration = ReadDuration(node["duration"]);
    return layer;
}

// Splits the text at white space, then each token at its first slash. "G4/2" gives pitch "G4" and
// 2 beats, "-/2" a rest of 2 beats, and "C4" has no slash, so it keeps the default of 1 beat.
std::vector<MusicNote> ReadNotes(const JsonNode& node) {
    std::vector<MusicNote> notes;
    std::istringstream tokens(node.AsString());
    std::string token;
    while (tokens >> token) {
        const std::size_t slash = token.find('/');
        const std::string pitch = token.substr(0, slash);
        MusicNote note;
        if (pitch != "-") {
            note.frequency = SoundRecipeReader::NoteFrequency(pitch);
            // NoteFrequency returns 0 for an unknown name, which in a MusicNote would mean a rest;
            // without this check a misspelt note would turn into silence.
            node.Check(note.frequency > 0.0f, "'" + token + "' is no note (such as C4, F#3, Bb2 or - for a rest)");
        }
        if (slash != std::string::npos) {
            const std::string beats = token.substr(slash + 1);
            char* end = nullptr;
            note.beats = std::strtof(beats.c_str(), &end);
            // strtof stops at the first character it cannot read, so end must reach the end of the
            // text: "2x" is refused. The empty test catches "C4/", where end would match although
            // nothing was read.
            node.Check(!beats.empty() && end == beats.c_str() + beats.size() && std::isfinite(note.beats) &&
                           note.beats > 0.0f && note.beats <= 64.0f,
                       "'" + token + "' needs a length in beats above 0 and up to 64");
        }
        notes.push_back(note);
    }
    node.Check(!notes.empty(), "a voice needs notes");
    return notes;
}

// kind is "sound" or "tune": its render must fit what one clip may take.
// The messages are worded only on failure: every note of every tune passes through here.
void CheckRenderSize(const JsonNode& node, const Synthesiser::RenderSize& size, std::string_view kind) {
    // Written as a negated comparison so that a NaN size is refused as well.
    if (!(size.heldFrames <= SoundRecipeReader::kMostClipFrames))
        node.Fail(fmt::format("the {} would hold {:.0f} samples, more than the {:.0f} one clip may", kind,
                              size.heldFrames, SoundRecipeReader::kMostClipFrames));
    if (!(size.computedFrames <= SoundRecipeReader::kMostComputedFrames))
        node.Fail(fmt::format("the {} would take {:.0f} samples to render, more than the {:.0f} one clip may", kind,
                              size.computedFrames, SoundRecipeReader::kMostComputedFrames));
}

}  // namespace

SoundRecipe SoundRecipeReader::ReadSound(const JsonNode& node, int sampleRate) {
    SoundRecipe recipe;
    recipe.name = node["name"].AsString();
    node["name"].Check(!recipe.name.empty(), "a sound needs a name");
    const JsonNode layers = node["layers"];
    for (const JsonNode& layer : layers.Items()) recipe.layers.push_back(ReadLayer(layer, sampleRate));
    layers.Check(!recipe.layers.empty(), "a sound needs at least one layer");
    // Start, duration and release may each be 600 seconds on their own, so a layer could end at
    // 1800; just the sum shows it.
    node.Check(recipe.length() <= kLongestSeconds, "the sound lasts over 10 minutes");
    CheckRenderSize(node, Synthesiser::SizeOf(recipe, sampleRate), "sound");
    return recipe;
}

MusicTrack SoundRecipeReader::ReadTrack(const JsonNode& node, int sampleRate) {
    MusicTrack track;
    track.name = node["name"].AsString();
    node["name"].Check(!track.name.empty(), "a tune needs a name");
    // The lower bound also keeps MusicTrack::length() from dividing by zero.
    track.tempo = node["tempo"].AsFloat(20.0f, 400.0f);
    const JsonNode voices = node["voices"];
    for (const JsonNode& voice : voices.Items()) {
        MusicVoice read;
        read.instrument = ReadVoicing(voice["instrument"], sampleRate);
        read.notes = ReadNotes(voice["notes"]);
        track.voices.push_back(std::move(read));
    }
    voices.Check(!track.voices.empty(), "a tune needs at least one voice");
    // Beats become seconds through the tempo: 1200 beats at 120 a minute last exactly 600 seconds
    // and pass, while at 100 they last 720 and fail.
    node.Check(track.length() <= kLongestSeconds, "the tune lasts over 10 minutes");
    CheckRenderSize(node, Synthesiser::SizeOf(track, sampleRate), "tune");
    return track;
}

// Counts semitones from C within the octave, then converts through the MIDI number. A4 is 12 * 5 +
// 9 = 69, which gives 440 Hz; C#3 is 12 * 4 + 1 = 49, twenty semitones lower, about 138.6 Hz.
float SoundRecipeReader::NoteFrequency(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return 0.0f;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t next = 1;
    if (name[next] == '#' || name[next] == 'b') {
        // May leave the range 0 to 11, which the sum below absorbs: Cb4 is 60 - 1 = 59, the same
        // as B3.
        semitone += name[next] == '#' ? 1 : -1;
        ++next;
    }
    // The octave must be the last character. The length is compared first, so for "C#", where next
    // is already 2, name[2] is not read.
    if (next + 1 != name.size() || name[next] < '0' || name[next] > '8') return 0.0f;
    const int octave = name[next] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace engine

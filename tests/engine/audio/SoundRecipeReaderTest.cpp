/*
 * Feeds small JSON texts to SoundRecipeReader and checks the recipes and tracks it returns or the
 * AssetError it throws. Two tables of bad input run through parameterised tests, which compare the
 * error's path exactly and look for a fragment of its message. A mistake in one field is reported
 * at that field, while limits on the total length, the samples held and the samples rendered are
 * reported at the whole sound or track.
 */
#include "engine/audio/SoundRecipeReader.h"

#include "engine/storage/AssetError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::AssetError;
using engine::Json;
using engine::JsonNode;
using engine::SoundRecipeReader;
using engine::Waveform;

// The rate sets the highest pitch allowed, half of it or 22050 Hz, and turns seconds into the
// sample counts quoted in the messages below.
constexpr int kRate = 44100;
const std::string kFile = "sounds.json";

// The path given to the node is the prefix of the paths in errors, so a bad duration comes out as
// sounds[0].layers[0].duration.
engine::SoundRecipe ReadSound(const std::string& text) {
    const Json json = Json::parse(text);
    return SoundRecipeReader::ReadSound(JsonNode(json, kFile, "sounds[0]"), kRate);
}

engine::MusicTrack ReadTrack(const std::string& text) {
    const Json json = Json::parse(text);
    return SoundRecipeReader::ReadTrack(JsonNode(json, kFile, "tracks[0]"), kRate);
}

TEST(SoundRecipeReader, ReadsEveryPartOfALayerAndDefaultsWhatIsLeftOut) {
    const engine::SoundRecipe recipe = ReadSound(R"({"name": "zap", "layers": [
        {"waveform": "saw", "frequency": 800, "slideTo": 200, "start": 0.1, "duration": 0.3, "volume": 0.4,
         "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.5, "release": 0.2},
         "filter": {"type": "highpass", "cutoff": 300}},
        {"waveform": "noise", "duration": 0.1, "volume": 0.2}]})");
    ASSERT_EQ(recipe.layers.size(), 2u);
    const engine::SoundLayer& saw = recipe.layers[0];
    EXPECT_EQ(saw.waveform, Waveform::Saw);
    EXPECT_FLOAT_EQ(saw.frequency, 800.0f);
    EXPECT_FLOAT_EQ(saw.slideTo, 200.0f);
    EXPECT_FLOAT_EQ(saw.envelope.sustain, 0.5f);
    EXPECT_EQ(saw.filter.type, engine::SoundFilter::Type::HighPass);
    // The length is the latest end of any layer: the saw ends at 0.6 s, the noise at 0.12 s with
    // its default release. Attack and decay fall inside the held time and add nothing.
    EXPECT_FLOAT_EQ(recipe.length(), 0.6f) << "start 0.1 + 0.3 held + 0.2 release";
    // Noise is accepted without a frequency, while a tone without one is a missing field.
    const engine::SoundLayer& noise = recipe.layers[1];
    EXPECT_EQ(noise.filter.type, engine::SoundFilter::Type::None);
    EXPECT_FLOAT_EQ(noise.start, 0.0f);
}

// One refused sound: layer is pasted between the brackets of the layers array, so it can hold
// several layers separated by commas. what also becomes the test's name, path must match exactly
// and problem need only occur in the message.
struct BadRecipe {
    const char* what;
    const char* layer;
    const char* path;
    const char* problem;
};

class BadSoundRecipe : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(BadSoundRecipe, IsABadAssetNamingFileAndPath) {
    const std::string text = std::string(R"({"name": "bad", "layers": [)") + GetParam().layer + "]}";
    try {
        ReadSound(text);
        FAIL() << GetParam().what << " was accepted";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.File(), kFile);
        EXPECT_EQ(error.Path(), GetParam().path);
        EXPECT_NE(error.Problem().find(GetParam().problem), std::string::npos) << error.what();
    }
}

// The totals count the default release of 0.02 s. One layer of 200 s needs 200.02 * 44100 =
// 8820882 samples to hold. Three layers of 150 s play at the same time, so the clip holds only
// 6615882, but each layer is rendered by itself, which makes 19847646. 599 s passes as a duration
// and fails only with its release of 2 s, at 601 s.
INSTANTIATE_TEST_SUITE_P(
    SoundRecipeReader, BadSoundRecipe,
    ::testing::Values(
        BadRecipe{"zero length", R"({"waveform": "sine", "frequency": 440, "duration": 0, "volume": 0.5})",
                  "sounds[0].layers[0].duration", "length above zero"},
        BadRecipe{"over ten minutes", R"({"waveform": "sine", "frequency": 440, "duration": 601, "volume": 0.5})",
                  "sounds[0].layers[0].duration", "over 10 minutes"},
        BadRecipe{"ten minutes once its release is added",
                  R"({"waveform": "sine", "frequency": 440, "duration": 599, "volume": 0.5,
                      "envelope": {"release": 2}})",
                  "sounds[0]", "over 10 minutes"},
        BadRecipe{"unknown waveform", R"({"waveform": "organ", "frequency": 440, "duration": 1, "volume": 0.5})",
                  "sounds[0].layers[0].waveform", "unknown waveform 'organ'"},
        BadRecipe{"negative volume", R"({"waveform": "sine", "frequency": 440, "duration": 1, "volume": -0.1})",
                  "sounds[0].layers[0].volume", "negative"},
        BadRecipe{"volume above one", R"({"waveform": "sine", "frequency": 440, "duration": 1, "volume": 1.5})",
                  "sounds[0].layers[0].volume", "above 1"},
        BadRecipe{"negative start", R"({"waveform": "sine", "frequency": 440, "start": -1, "duration": 1,
                  "volume": 0.5})",
                  "sounds[0].layers[0].start", "negative"},
        BadRecipe{"pitch above what the rate carries",
                  R"({"waveform": "sine", "frequency": 30000, "duration": 1, "volume": 0.5})",
                  "sounds[0].layers[0].frequency", "above 22050 Hz"},
        BadRecipe{"tone without a pitch", R"({"waveform": "square", "duration": 1, "volume": 0.5})",
                  "sounds[0].layers[0].frequency", "missing field"},
        BadRecipe{"unknown filter", R"({"waveform": "noise", "duration": 1, "volume": 0.5,
                  "filter": {"type": "bandpass", "cutoff": 100}})",
                  "sounds[0].layers[0].filter.type", "unknown filter"},
        BadRecipe{"a clip too long to hold",
                  R"({"waveform": "sine", "frequency": 440, "duration": 200, "volume": 0.5})", "sounds[0]",
                  "would hold 8820882 samples"},
        BadRecipe{"a release that renders for minutes",
                  R"({"waveform": "saw", "frequency": 440, "duration": 0.1, "volume": 0.5,
                      "envelope": {"release": 300}})",
                  "sounds[0]", "would hold"},
        BadRecipe{"layers that together take too long to render",
                  R"({"waveform": "square", "frequency": 100, "duration": 150, "volume": 0.1},
                     {"waveform": "square", "frequency": 101, "duration": 150, "volume": 0.1},
                     {"waveform": "square", "frequency": 102, "duration": 150, "volume": 0.1})",
                  "sounds[0]", "would take 19847646 samples to render"},
        BadRecipe{"sustain above one", R"({"waveform": "noise", "duration": 1, "volume": 0.5,
                  "envelope": {"sustain": 2}})",
                  "sounds[0].layers[0].envelope.sustain", "out of range"}),
    [](const auto& param) {
        // GoogleTest accepts only letters, digits and underscores here, so "zero length" becomes
        // zero_length. Two texts that differ only in punctuation would collide, and names must be
        // unique in a suite.
        std::string name = param.param.what;
        for (char& c : name) {
            // isalnum is undefined for negative values other than EOF, which a plain char can
            // have, hence the cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(SoundRecipeReader, ASoundNeedsANameAndALayer) {
    // The layer here is valid, so only the empty name can cause the error; the next check has a
    // name and lacks layers.
    EXPECT_THROW(ReadSound(R"({"name": "", "layers": [{"waveform": "noise", "duration": 1, "volume": 1}]})"),
                 AssetError);
    EXPECT_THROW(ReadSound(R"({"name": "empty", "layers": []})"), AssetError);
}

TEST(SoundRecipeReader, ReadsATunesNotesRestsAndLengths) {
    // A note without a length lasts one beat and the double space separates like a single one,
    // giving 1 + 0.5 + 1.5 + 2 = 5 beats of 0.5 s.
    const engine::MusicTrack track = ReadTrack(R"({"name": "t", "tempo": 120, "voices": [
        {"instrument": {"waveform": "square", "volume": 0.2}, "notes": "A4 -/0.5 C#5/1.5  Bb3/2"}]})");
    ASSERT_EQ(track.voices.size(), 1u);
    const auto& notes = track.voices[0].notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_FLOAT_EQ(notes[0].frequency, 440.0f);
    EXPECT_FLOAT_EQ(notes[1].frequency, 0.0f) << "a rest";
    EXPECT_FLOAT_EQ(notes[1].beats, 0.5f);
    EXPECT_NEAR(notes[2].frequency, 554.37f, 0.01f);
    EXPECT_FLOAT_EQ(notes[3].beats, 2.0f);
    EXPECT_FLOAT_EQ(track.length(), 2.5f) << "five beats at 120 a minute";
}

// One refused tune. Unlike a bad layer, tune is the complete text of the track, so cases can vary
// the tempo and the voices too.
struct BadTune {
    const char* what;
    const char* tune;
    const char* path;
    const char* problem;
};

class BadMusicTrack : public ::testing::TestWithParam<BadTune> {};

TEST_P(BadMusicTrack, IsABadAssetNamingFileAndPath) {
    try {
        ReadTrack(GetParam().tune);
        FAIL() << GetParam().what << " was accepted";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.Path(), GetParam().path);
        EXPECT_NE(error.Problem().find(GetParam().problem), std::string::npos) << error.what();
    }
}

// At 20 beats a minute a beat takes 3 s: 266 beats last 798 s, over the 600 allowed, and 64 beats
// last 192 s, or 8467200 samples. Three notes of 0.1 beat at 400 a minute loop in 0.045 s, yet
// their releases of 600 s come to over 79 million samples to render. The tune with tempo 0 also
// has no voices, so it shows that the tempo is checked first.
INSTANTIATE_TEST_SUITE_P(
    SoundRecipeReader, BadMusicTrack,
    ::testing::Values(
        BadTune{"not a note", R"({"name": "t", "tempo": 120, "voices": [
            {"instrument": {"waveform": "sine", "volume": 0.2}, "notes": "C4 H4"}]})",
                "tracks[0].voices[0].notes", "'H4' is no note"},
        BadTune{"zero beats", R"({"name": "t", "tempo": 120, "voices": [
            {"instrument": {"waveform": "sine", "volume": 0.2}, "notes": "C4/0"}]})",
                "tracks[0].voices[0].notes", "above 0"},
        BadTune{"no notes", R"({"name": "t", "tempo": 120, "voices": [
            {"instrument": {"waveform": "sine", "volume": 0.2}, "notes": "  "}]})",
                "tracks[0].voices[0].notes", "needs notes"},
        BadTune{"over ten minutes", R"({"name": "t", "tempo": 20, "voices": [
            {"instrument": {"waveform": "sine", "volume": 0.2},
             "notes": "C4/64 C4/64 C4/64 C4/64 C4/10"}]})",
                "tracks[0]", "over 10 minutes"},
        BadTune{"a loop too long to hold", R"({"name": "t", "tempo": 20, "voices": [
            {"instrument": {"waveform": "sine", "volume": 0.2}, "notes": "C4/64"}]})",
                "tracks[0]", "would hold 8467200 samples"},
        BadTune{"short notes with minutes of release", R"({"name": "t", "tempo": 400, "voices": [
            {"instrument": {"waveform": "sine", "volume": 0.2, "envelope": {"release": 600}},
             "notes": "C4/0.1 C4/0.1 C4/0.1"}]})",
                "tracks[0]", "samples to render"},
        BadTune{"unknown instrument waveform", R"({"name": "t", "tempo": 120, "voices": [
            {"instrument": {"waveform": "kazoo", "volume": 0.2}, "notes": "C4"}]})",
                "tracks[0].voices[0].instrument.waveform", "unknown waveform"},
        BadTune{"negative instrument volume", R"({"name": "t", "tempo": 120, "voices": [
            {"instrument": {"waveform": "sine", "volume": -1}, "notes": "C4"}]})",
                "tracks[0].voices[0].instrument.volume", "negative"},
        BadTune{"no voices", R"({"name": "t", "tempo": 120, "voices": []})", "tracks[0].voices", "at least one"},
        BadTune{"tempo of zero", R"({"name": "t", "tempo": 0, "voices": []})", "tracks[0].tempo", "out of range"}),
    [](const auto& param) {
        std::string name = param.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(SoundRecipeReader, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float frequency;
    };
    // Each semitone is a factor of 2^(1/12) from A4, so C4, nine below, is 261.63. What is not a
    // valid name gives 0: a missing octave, a lower-case letter or a digit too many. A9 gives 0 as
    // well, although its 14080 Hz would be below half of 44100.
    for (const Case& note : {Case{"A4", 440.0f}, Case{"A3", 220.0f}, Case{"C4", 261.63f}, Case{"C#4", 277.18f},
                             Case{"Db4", 277.18f}, Case{"B0", 30.87f}, Case{"", 0.0f}, Case{"A", 0.0f},
                             Case{"A9", 0.0f}, Case{"a4", 0.0f}, Case{"A#", 0.0f}, Case{"A44", 0.0f}}) {
        EXPECT_NEAR(SoundRecipeReader::NoteFrequency(note.name), note.frequency, 0.01f) << "'" << note.name << "'";
    }
}

}  // namespace

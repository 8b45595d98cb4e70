/*
 * Loads whole sound folders through SoundLibrary and checks both the project's own clips and small
 * made-up ones. The made-up cases write JSON files into a temporary folder, load it, and then look
 * at the clips or at the AssetError. The project's clips are rendered and judged with the measures
 * from AudioSignal.h.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/Synthesiser.h"
#include "engine/storage/AssetError.h"
#include "tests/engine/audio/AudioSignal.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using engine::AssetError;
using engine::SoundLibrary;

// Without the variable the path is relative to the working directory, so the project tests must
// then run from the folder that holds assets.
std::filesystem::path ProjectSounds() {
    const char* assets = std::getenv("BRASSWING_ASSETS");
    return std::filesystem::path(assets != nullptr ? assets : "assets") / "sounds";
}

// The temporary stream is closed at the end of this statement, so the text is written out before
// Load reads it.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

constexpr const char* kOneSound = R"({"sampleRate": 8000, "sounds": [
    {"name": "beep", "layers": [{"waveform": "sine", "frequency": 440, "duration": 0.1, "volume": 0.5}]}]})";
constexpr const char* kOneTune = R"({"sampleRate": 8000, "tracks": [
    {"name": "tune", "tempo": 120, "voices": [{"instrument": {"waveform": "sine", "volume": 0.5}, "notes": "C4"}]}]})";

TEST(SoundLibrary, EveryProjectClipSoundsAndNeverClips) {
    const auto library = SoundLibrary::Load(ProjectSounds());
    std::vector<std::string> names = library->SoundNames();
    for (const std::string& name : library->MusicNames()) names.push_back(name);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // The reference outlives the pointer Find returns because the library holds the clip too.
        const std::vector<float>& samples = library->Find(name)->Samples();
        EXPECT_GT(test::Rms(samples), 0.01f) << name << " is silent";
        EXPECT_LT(test::Peak(samples), 1.0f) << name << " clips";
    }
}

TEST(SoundLibrary, EveryProjectTuneLoopsWithoutAClick) {
    const auto library = SoundLibrary::Load(ProjectSounds());
    ASSERT_GE(library->MusicNames().size(), 3u) << "two level tracks and a menu track at least";
    for (const std::string& name : library->MusicNames()) {
        const std::vector<float>& samples = library->Find(name)->Samples();
        EXPECT_GT(library->Find(name)->length(), 5.0) << name;
        // A loop point no steeper than the tune's own steps does not stand out; the fixed bound
        // after it covers tunes whose own steps are large.
        EXPECT_LE(test::LoopJump(samples), test::LargestStep(samples)) << name;
        EXPECT_LT(test::LoopJump(samples), 0.1f) << name;
    }
}

TEST(SoundLibrary, ClipsAreRenderedWhenFirstUsed) {
    test::TempFolder folder;
    Write(folder.path() / "sounds.json", kOneSound);
    Write(folder.path() / "music.json", kOneTune);
    const auto library = SoundLibrary::Load(folder.path());
    const auto beep = library->Find("beep");
    ASSERT_NE(beep, nullptr);
    // This must come before frames(), which renders the clip to count its samples.
    EXPECT_FALSE(beep->rendered());
    EXPECT_EQ(beep->frames(), 960u) << "0.1 s and 0.02 s of release at 8000 a second";
    EXPECT_TRUE(beep->rendered());
    EXPECT_EQ(library->Find("tune")->frames(), 4000u) << "one beat at 120 a minute";
    EXPECT_EQ(library->Find("nothing"), nullptr);
}

TEST(SoundLibrary, RefusesANameUsedTwiceAcrossItsFiles) {
    test::TempFolder folder;
    Write(folder.path() / "sounds.json", kOneSound);
    std::string tune = kOneTune;
    // The quotes are part of the match, 6 characters in all, so the text stays valid JSON.
    tune.replace(tune.find("\"tune\""), 6, "\"beep\"");
    Write(folder.path() / "music.json", tune);
    try {
        SoundLibrary::Load(folder.path());
        FAIL() << "a name used twice was accepted";
    } catch (const AssetError& error) {
        EXPECT_NE(error.File().find("music.json"), std::string::npos);
        EXPECT_EQ(error.Path(), "tracks[0].name");
    }
}

// Every clip is kept once rendered: clips that each fit may still not fit together.
TEST(SoundLibrary, RefusesClipsThatTogetherTakeTooMuchToRender) {
    test::TempFolder folder;
    std::string sounds = R"({"sampleRate": 44100, "sounds": [)";
    // Each drone is 150 s and 0.02 s of default release at 44100 a second, or 6615882 samples.
    // Five make 33079410, within the limit of 33554432; the sixth brings 39695292, so the error
    // names sounds[5].
    for (int index = 0; index < 6; ++index)
        sounds += std::string(index ? "," : "") + R"({"name": "drone)" + std::to_string(index) +
                  R"(", "layers": [{"waveform": "sine", "frequency": 440, "duration": 150, "volume": 0.5}]})";
    Write(folder.path() / "sounds.json", sounds + "]}");
    Write(folder.path() / "music.json", kOneTune);
    try {
        SoundLibrary::Load(folder.path());
        FAIL() << "six clips of 150 s were accepted";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.Path(), "sounds[5]") << "the first five fit together";
        EXPECT_NE(error.Problem().find("more than 33554432 samples"), std::string::npos) << error.what();
    }
}

TEST(SoundLibrary, AMissingFileIsABadAsset) {
    test::TempFolder folder;
    Write(folder.path() / "sounds.json", kOneSound);
    EXPECT_THROW(SoundLibrary::Load(folder.path()), AssetError);
}

}  // namespace

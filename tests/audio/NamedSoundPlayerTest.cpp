/*
 * Checks a component that offers itself as the player for skill and effect sounds and plays clips
 * from a sound library by name. The fixture writes a tiny library to a temporary folder and loads
 * it. The tests add the component to the audio object, call the static SkillSounds and
 * EffectSounds functions and read the back end's record. A destroyed player is given one frame to
 * go before the installed pointers are checked.
 */
#include "audio/NamedSoundPlayer.h"

#include "engine/core/LogCapture.h"
#include "skills/SkillSounds.h"
#include "tests/audio/AudioTestKit.h"
#include "tests/support/TempFolder.h"
#include "ui/EffectSounds.h"

#include <gtest/gtest.h>

#include <fstream>

namespace test {
namespace {

using Corvane::Brasswing::EffectSounds;
using Corvane::Brasswing::NamedSoundPlayer;
using Corvane::Brasswing::SkillSounds;

class NamedSoundPlayerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load reads the folder.
        std::ofstream(folder.path() / "sounds.json") << R"({"sampleRate": 8000, "sounds": [
            {"name": "skill_freeze", "layers": [{"waveform": "sine", "frequency": 2000, "duration": 0.05,
             "volume": 0.5}]}]})";
        std::ofstream(folder.path() / "music.json") << R"({"sampleRate": 8000, "tracks": []})";
        library = engine::SoundLibrary::Load(folder.path());
    }

    TempFolder folder;
    std::shared_ptr<const engine::SoundLibrary> library;
};

TEST_F(NamedSoundPlayerTest, PlaysTheSkillsClipsByNameOnTheEffectSource) {
    auto* player = audio->gameObject()->AddComponent<NamedSoundPlayer>(library);
    EXPECT_EQ(SkillSounds::Installed(), player);
    audio->SetSoundVolume(0.6f);
    SkillSounds::Play("skill_freeze");
    SkillSounds::Play("skill_freeze");
    const auto shots = Records(engine::NullAudioBackend::Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u) << "the freeze beeps repeat";
    EXPECT_EQ(shots[0].clip, "skill_freeze");
    EXPECT_EQ(shots[0].source, "Sound Effects");
    // The scale is the controller's sound volume alone; the layer's own 0.5 from the JSON does not
    // appear in it.
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.6f);
}

TEST_F(NamedSoundPlayerTest, PlaysTheEffectsSoundsTooAndLeavesWithThem) {
    auto* player = audio->gameObject()->AddComponent<NamedSoundPlayer>(library);
    EXPECT_EQ(EffectSounds::Installed(), player);
    EffectSounds::Play("skill_freeze");
    const auto shots = Records(engine::NullAudioBackend::Kind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "skill_freeze");
    engine::Object::Destroy(player);
    RunFrames(1);
    EXPECT_EQ(EffectSounds::Installed(), nullptr) << "no player is left dangling";
}

TEST_F(NamedSoundPlayerTest, AnUnknownNameIsSilentWithOneWarning) {
    audio->gameObject()->AddComponent<NamedSoundPlayer>(library);
    engine::LogCapture log;
    SkillSounds::Play("skill_kazoo");
    // The same unknown name a second time must not add a second warning.
    SkillSounds::Play("skill_kazoo");
    EXPECT_TRUE(backend.records().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No sound named 'skill_kazoo'"));
}

TEST_F(NamedSoundPlayerTest, LeavesTheSkillsWhenItGoesAndKeepsAPlayerInstalledBefore) {
    auto* player = audio->gameObject()->AddComponent<NamedSoundPlayer>(library);
    engine::Object::Destroy(player);
    RunFrames(1);
    EXPECT_EQ(SkillSounds::Installed(), nullptr) << "no player is left dangling";

    struct Recorder : Corvane::Brasswing::ISkillSounds {
        void PlaySound(std::string_view) override {}
    } earlier;
    SkillSounds::Install(&earlier);
    // The slot is already taken, so the new player must leave `earlier` in place.
    audio->gameObject()->AddComponent<NamedSoundPlayer>(library);
    EXPECT_EQ(SkillSounds::Installed(), &earlier);
    // The slot holds a plain pointer to a local object, so it is emptied before `earlier` goes out
    // of scope.
    SkillSounds::Install(nullptr);
}

}  // namespace
}  // namespace test

/*
 * Checks which back end AudioBackends::Open hands out for a silent run, for a sound driver that
 * does not exist and for SDL's dummy driver, which needs no hardware. SDL takes its driver from an
 * environment variable, so an AudioDriver has to be in place before Open is called. Being declared
 * first, it is also destroyed last, so the old value returns once the back end is gone.
 */
#include "engine/audio/AudioBackends.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using engine::AudioBackends;
using engine::LogCapture;
using engine::LogLevel;

// Sets SDL's audio driver for one test and puts the one before back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied into a string before setenv runs, because setenv may invalidate the pointer
        // getenv returned.
        if (const char* previous = std::getenv("SDL_AUDIODRIVER")) m_previous = previous;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (m_previous.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", m_previous.c_str(), 1);
    }

private:
    std::string m_previous;
};

TEST(AudioBackends, ASilentRunNeverOpensADevice) {
    LogCapture log;
    const auto backend = AudioBackends::Open(true);
    EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_FALSE(backend->audible());
    // SDL_WasInit reports for the whole process, so zero also needs the tests before this one to
    // have closed their audio.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AudioBackends, WithoutASoundDeviceTheGamePlaysSilentlyAfterOneWarning) {
    AudioDriver broken("no-such-driver");
    LogCapture log;
    const auto backend = AudioBackends::Open(false);
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->audible());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "plays silently"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing is left open";
}

TEST(AudioBackends, ADeviceThatOpensPlaysAndStopsEachSourceOnItsOwn) {
    AudioDriver dummy("dummy");
    const auto backend = AudioBackends::Open(false);
    ASSERT_TRUE(backend->audible());
    const auto tone = engine::AudioClip::FromSamples("tone", 22050, 1, std::vector<float>(22050, 0.2f));
    const engine::AudioBackend::Voice music{1, "Music", 0.5f};
    const engine::AudioBackend::Voice effects{2, "Effects", 1.0f};
    // The tone holds 22050 samples at 22050 a second, so it lasts 1 s; looping keeps the music
    // going until Stop.
    backend->Play(music, tone, true);
    backend->PlayOneShot(effects, tone, 0.5f);
    EXPECT_TRUE(backend->IsPlaying(1));
    EXPECT_FALSE(backend->IsPlaying(2)) << "a one-shot is not the source's own sound";
    backend->SetVolume({1, "Music", 0.1f});
    backend->Stop(effects);
    EXPECT_TRUE(backend->IsPlaying(1)) << "stopping one source leaves the other playing";
    backend->Stop(music);
    EXPECT_FALSE(backend->IsPlaying(1));
}

TEST(AudioBackends, ADeviceOutlivesMoreSoundsThanItHasChannels) {
    AudioDriver dummy("dummy");
    const auto backend = AudioBackends::Open(false);
    ASSERT_TRUE(backend->audible());
    const auto tone = engine::AudioClip::FromSamples("tone", 22050, 1, std::vector<float>(22050, 0.2f));
    backend->Play({1, "Music", 0.5f}, tone, true);
    // One-shots of 1 s started back to back overlap, and twice kChannels of them plus the music
    // cannot all have a channel.
    for (int shot = 0; shot < engine::SdlAudioBackend::kChannels * 2; ++shot)
        backend->PlayOneShot({2, "Effects", 1.0f}, tone, 1.0f);
    EXPECT_TRUE(backend->IsPlaying(1)) << "one-shots give way, the music does not";
}

}  // namespace

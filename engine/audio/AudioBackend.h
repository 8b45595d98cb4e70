#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// Where audio sources send what they play: the SDL_mixer device or the null back end that
// only records. The platform picks one for the run and makes it current (a service of the
// Runtime); with none current, sources play nothing.
class AudioBackend {
public:
    // What the back end needs to know of the source that plays.
    struct Voice {
        std::uint64_t sourceId = 0;
        std::string sourceName;
        float volume = 1.0f;
    };

    virtual ~AudioBackend() = default;

    // Starts the clip as the source's own sound, replacing the one it played.
    virtual void Play(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, bool loop) = 0;
    // Starts the clip beside what the source plays, at the source's volume times volumeScale.
    virtual void PlayOneShot(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, float volumeScale) = 0;
    // Stops everything the source plays, one-shots included.
    virtual void Stop(const Voice& voice) = 0;
    // The source's volume changed: what it is playing follows.
    virtual void SetVolume(const Voice& voice) = 0;
    // Whether the source's own sound is still playing.
    virtual bool IsPlaying(std::uint64_t sourceId) const = 0;
    // True when sound really reaches a device.
    virtual bool audible() const = 0;

    static AudioBackend* Current();
    // The owner makes its back end current and clears it (nullptr) before it goes.
    static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine

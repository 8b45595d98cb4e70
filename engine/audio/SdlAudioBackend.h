#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer on the machine's sound device. Clips are converted to the
// device's format the first time they are played and kept for the rest of the run. Each
// source owns the mixer channels it started, so stopping a source stops only its sounds.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the device; null (with the reason in error) when there is none to open.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, bool loop) override;
    void PlayOneShot(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, float volumeScale) override;
    void Stop(const Voice& voice) override;
    void SetVolume(const Voice& voice) override;
    bool IsPlaying(std::uint64_t sourceId) const override;
    bool audible() const override { return true; }

    static constexpr int kChannels = 24;

private:
    SdlAudioBackend() = default;

    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct ChannelUse {
        std::uint64_t sourceId = 0;
        float volumeScale = 1.0f;
        bool ownSound = false;
        const Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // Starts the chunk on a free channel (the oldest one-shot's when all are busy).
    int Start(Mix_Chunk* chunk, int loops, float volume);
    bool Owns(int channel, std::uint64_t sourceId) const;

    int m_rate = 0;
    unsigned short m_format = 0;
    int m_deviceChannels = 0;
    std::unordered_map<const AudioClip*, Converted> m_converted;
    std::vector<ChannelUse> m_channels;
};

}  // namespace engine

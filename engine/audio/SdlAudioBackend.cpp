/*
 * Plays clips on SDL_mixer channels and remembers which source started which channel. A play
 * request goes through ChunkFor, which converts and caches the clip, then Start, which finds a
 * channel; the caller then fills in that channel's m_channels entry. Entries are not cleared when
 * a sound ends, so Stop, SetVolume and IsPlaying ask Owns whether an entry still holds. Cached
 * bytes must outlive playback, since the mixer reads them in place.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;

// Scales to the mixer's whole steps of 0 to 128: 0.5 gives 64, and 0.3 gives 38.4, rounded to 38.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        // The destructor will not run on this path, so the subsystem opened above is closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // The device may have opened with other values than those asked for; ChunkFor converts to the
    // ones read here.
    Mix_QuerySpec(&backend->m_rate, &backend->m_format, &backend->m_deviceChannels);
    Mix_AllocateChannels(kChannels);
    backend->m_channels.resize(kChannels);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Halted first, since playing channels still read the chunks freed next. The sample bytes
    // belong to m_converted and go after this body, once the device is closed.
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : m_converted) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, bool loop) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // Just the source's own sound is replaced; its one-shots play on.
        if (Owns(channel, voice.sourceId) && m_channels[channel].ownSound) Mix_HaltChannel(channel);
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return;
    // The mixer counts repeats after the first pass: -1 repeats without end, 0 plays once.
    const int channel = Start(chunk, loop ? -1 : 0, voice.volume);
    if (channel >= 0) m_channels[channel] = {voice.sourceId, 1.0f, true, chunk};
}

void SdlAudioBackend::PlayOneShot(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return;
    // Source volume 0.5 and scale 0.5 start at 0.25, mixer step 32. The scale is stored on its own
    // below, so SetVolume can work the product out again.
    const int channel = Start(chunk, 0, voice.volume * volumeScale);
    if (channel >= 0) m_channels[channel] = {voice.sourceId, volumeScale, false, chunk};
}

void SdlAudioBackend::Stop(const Voice& voice) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(channel, voice.sourceId)) Mix_HaltChannel(channel);
    }
}

void SdlAudioBackend::SetVolume(const Voice& voice) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(channel, voice.sourceId))
            Mix_Volume(channel, MixerVolume(voice.volume * m_channels[channel].volumeScale));
    }
}

bool SdlAudioBackend::IsPlaying(std::uint64_t sourceId) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Owns(channel, sourceId) && m_channels[channel].ownSound) return true;
    }
    return false;
}

// Returns the cached chunk, or converts the clip on its first play. Null means there is nothing to
// play: no clip, no samples or a failed conversion. Failures are not cached, so the next play
// tries again.
Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (clip == nullptr) return nullptr;
    const auto found = m_converted.find(clip.get());
    if (found != m_converted.end()) return found->second.chunk;

    const std::vector<float>& samples = clip->Samples();
    if (samples.empty()) return nullptr;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(), m_format,
                          static_cast<Uint8>(m_deviceChannels), m_rate) < 0) {
        Log::Warning("Sound '{}' cannot be converted for the sound device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    Converted converted;
    // The map's key is a bare pointer; holding the clip keeps its address from being reused by
    // another clip.
    converted.clip = clip;
    const int bytes = static_cast<int>(samples.size() * sizeof(float));
    // SDL converts in place, so the buffer needs room for the largest intermediate result,
    // len_mult times the input.
    converted.bytes.resize(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(converted.bytes.data(), samples.data(), static_cast<std::size_t>(bytes));
    convert.buf = converted.bytes.data();
    convert.len = bytes;
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
        Log::Warning("Sound '{}' cannot be converted for the sound device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    // len_cvt is set by the conversion, so without one the input length stands. 1000 mono floats
    // are 4000 bytes; as 16-bit stereo at the same rate they are 1000 * 2 * 2, again 4000.
    const int length = convert.needed != 0 ? convert.len_cvt : bytes;
    converted.bytes.resize(static_cast<std::size_t>(length));
    // The chunk points into bytes without copying them, so the vector must not reallocate from
    // here on. Moving it into the map is fine: a moved vector keeps its buffer.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(length));
    if (converted.chunk == nullptr) return nullptr;
    Mix_Chunk* chunk = converted.chunk;
    m_converted.emplace(clip.get(), std::move(converted));
    return chunk;
}

int SdlAudioBackend::Start(Mix_Chunk* chunk, int loops, float volume) {
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        // Every channel is busy: the first one-shot gives way, never a source's own sound.
        for (int candidate = 0; candidate < kChannels && channel < 0; ++candidate) {
            if (!m_channels[candidate].ownSound) {
                Mix_HaltChannel(candidate);
                channel = Mix_PlayChannel(candidate, chunk, loops);
            }
        }
    }
    // Callers index m_channels with the result, so it must lie within the table.
    if (channel < 0 || channel >= kChannels) return -1;
    // Set on every start, because a mixer channel keeps the volume its previous sound left.
    Mix_Volume(channel, MixerVolume(volume));
    return channel;
}

// An entry may be out of date, so the source id alone proves nothing: the channel must still be
// playing, and playing the very chunk that was recorded.
bool SdlAudioBackend::Owns(int channel, std::uint64_t sourceId) const {
    const ChannelUse& use = m_channels[static_cast<std::size_t>(channel)];
    return use.sourceId == sourceId && use.chunk != nullptr && Mix_Playing(channel) != 0 &&
           Mix_GetChunk(channel) == use.chunk;
}

}  // namespace engine

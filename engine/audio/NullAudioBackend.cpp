#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

void NullAudioBackend::Play(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, bool loop) {
    m_records.push_back({Kind::Play, Time::frameCount(), voice.sourceName, clip ? clip->name() : std::string(),
                         voice.volume, 1.0f, loop});
    m_playing[voice.sourceId] = true;
}

void NullAudioBackend::PlayOneShot(const Voice& voice, const std::shared_ptr<const AudioClip>& clip,
                                   float volumeScale) {
    m_records.push_back({Kind::OneShot, Time::frameCount(), voice.sourceName, clip ? clip->name() : std::string(),
                         voice.volume, volumeScale, false});
}

void NullAudioBackend::Stop(const Voice& voice) {
    m_records.push_back({Kind::Stop, Time::frameCount(), voice.sourceName, std::string(), voice.volume, 1.0f, false});
    m_playing.erase(voice.sourceId);
}

bool NullAudioBackend::IsPlaying(std::uint64_t sourceId) const {
    const auto found = m_playing.find(sourceId);
    return found != m_playing.end() && found->second;
}

}  // namespace engine

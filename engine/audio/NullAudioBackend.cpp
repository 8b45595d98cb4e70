/*
 * Writes play and stop requests into a bounded list, and keeps beside it a map of the sources
 * whose own sound counts as playing.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Without a runtime there is no frame to ask for, so records carry 0.
long Frame() { return Runtime::Exists() ? Time::frameCount() : 0; }

}  // namespace

void NullAudioBackend::Play(const Voice& voice, const std::shared_ptr<const AudioClip>& clip, bool loop) {
    Add({Kind::Play, Frame(), voice.sourceName, clip ? clip->name() : std::string(), voice.volume, 1.0f, loop});
    m_playing[voice.sourceId] = true;
}

void NullAudioBackend::PlayOneShot(const Voice& voice, const std::shared_ptr<const AudioClip>& clip,
                                   float volumeScale) {
    // m_playing is left alone: a one-shot does not make its source count as playing.
    Add({Kind::OneShot, Frame(), voice.sourceName, clip ? clip->name() : std::string(), voice.volume, volumeScale,
         false});
}

void NullAudioBackend::Stop(const Voice& voice) {
    Add({Kind::Stop, Frame(), voice.sourceName, std::string(), voice.volume, 1.0f, false});
    m_playing.erase(voice.sourceId);
}

void NullAudioBackend::Add(Record record) {
    // Dropping the older half at once keeps the cost of a record constant on average.
    if (m_records.size() >= kRecordLimit)
        m_records.erase(m_records.begin(), m_records.begin() + static_cast<std::ptrdiff_t>(kRecordLimit / 2));
    // With 10000 records held, the next call first drops the oldest 5000, so the new record
    // becomes number 5001.
    m_records.push_back(std::move(record));
}

bool NullAudioBackend::IsPlaying(std::uint64_t sourceId) const {
    // Stop erases the entry, so an absent source is one that is not playing.
    const auto found = m_playing.find(sourceId);
    return found != m_playing.end() && found->second;
}

}  // namespace engine

/*
 * Passes a component's play, stop and volume calls to the current audio back end, each with a
 * fresh Voice of id, name and volume. Play and PlayOneShot go through BackendToPlay, which refuses
 * a disabled source. Stop, SetVolume and isPlaying skip that check, so a disabled source can still
 * be silenced.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN counts as silence: a volume must never reach the mixer unchecked.
float ClampedVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

void AudioSource::SetVolume(float volume) {
    // Stored first, because Voice() below reads m_volume.
    m_volume = ClampedVolume(volume);
    if (AudioBackend* backend = AudioBackend::Current()) backend->SetVolume(Voice());
}

void AudioSource::Play() {
    AudioBackend* backend = BackendToPlay();
    if (backend == nullptr || m_clip == nullptr) return;
    backend->Play(Voice(), m_clip, m_loop);
}

void AudioSource::Stop() {
    if (AudioBackend* backend = AudioBackend::Current()) backend->Stop(Voice());
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    AudioBackend* backend = BackendToPlay();
    if (backend == nullptr || clip == nullptr) return;
    backend->PlayOneShot(Voice(), clip, ClampedVolume(volumeScale));
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = AudioBackend::Current();
    return backend != nullptr && backend->IsPlaying(GetInstanceID());
}

void AudioSource::OnDisable() { Stop(); }

AudioBackend::Voice AudioSource::Voice() const { return {GetInstanceID(), name(), m_volume}; }

AudioBackend* AudioSource::BackendToPlay() const {
    // Tested before the back end is looked up, so the refusal is logged even when no back end is
    // current.
    if (!isActiveAndEnabled()) {
        Log::Info("Audio source '{}' is disabled and cannot play", name());
        return nullptr;
    }
    return AudioBackend::Current();
}

}  // namespace engine

#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

// A component that plays clips through the current audio back end: its own clip (looped
// or once) and one-shots beside it. Volumes are kept in [0, 1]. Disabling the source or
// its object stops what it plays, as a pooled effect that goes back to its pool falls
// silent.
//   auto* music = object->AddComponent<AudioSource>();
//   music->SetClip(track); music->SetLoop(true); music->SetVolume(0.3f); music->Play();
//   effects->PlayOneShot(click, 0.5f);
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    // Clamped to [0, 1]; what is playing follows at once.
    void SetVolume(float volume);

    // Plays the source's clip from its start, replacing what it played; no clip plays nothing.
    void Play();
    void Stop();
    // Plays the clip once beside the source's own sound at volume() * volumeScale (the
    // scale clamped to [0, 1]); a null clip plays nothing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const;

    void OnDisable() override;

private:
    AudioBackend::Voice Voice() const;
    // Null when no back end is current or the source cannot play now.
    AudioBackend* BackendToPlay() const;

    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
};

}  // namespace engine

#pragma once

#include "audio/AudioSO.h"
#include "data/IAudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/Singleton.h"
#include "level/ILevelAudio.h"
#include "ui/IVolumeControl.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace Corvane::Brasswing {

// The game's one audio component, created with the data scene and kept across scene
// loads: music on one source, effects as one-shots on the other, the two volumes the
// settings edit and the save keeps. Volumes are kept in [0, 1]. Tracks and clips are
// drawn from a generator of the audio's own, never the game's: what plays must not change
// how a seeded run goes (a muted run, or a new track on the list, plays the same game).
// While enabled it is the volume control the settings dialogs move.
class AudioBase : public Corvane::Singleton<AudioBase>,
                  public ILevelAudio,
                  public IAudioSettings,
                  public IVolumeControl {
public:
    using Clip = AudioSO::Clip;

    float musicVolume = 0.3f;
    float sfxVolume = 1.0f;
    std::shared_ptr<const AudioSO> data;

    // Authored: the music source and the effect source.
    void SetSources(engine::AudioSource* music, engine::AudioSource* effects);
    engine::AudioSource* musicSource() const { return m_musicAus.Get(); }
    engine::AudioSource* sfxSource() const { return m_sfxAus.Get(); }

    // One clip drawn at random, played once on aus (the effect source when null) at sfxVolume.
    virtual void PlaySound(const std::vector<Clip>& clips, engine::AudioSource* aus);
    // The clip played once on aus (the effect source when null) at sfxVolume.
    virtual void PlaySound(const Clip& clip, engine::AudioSource* aus);
    // One clip drawn at random becomes the music, replacing what played; an empty list
    // leaves the music as it is.
    virtual void PlayMusic(const std::vector<Clip>& musics, bool loop);
    virtual void PlayMusic(const Clip& music, bool canLoop);
    void RegisterEvents() override {}
    virtual void UnregisterEvents() {}

    float MusicVolume() const override { return musicVolume; }
    float SoundVolume() const override { return sfxVolume; }
    void SetMusicVolume(float volume) override;
    void SetSoundVolume(float volume) override;
    void StopPlayMusic();
    void StopPlaySound();
    // Copies both volumes into the save data's settings and writes the save: what the
    // settings dialog calls when it closes.
    void StoreVolumes();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Index of one element of a non-empty list of the given size.
    std::size_t Draw(std::size_t size);

    engine::Ref<engine::AudioSource> m_musicAus;
    engine::Ref<engine::AudioSource> m_sfxAus;
    std::minstd_rand m_picker{kPickerSeed};
    static constexpr std::uint32_t kPickerSeed = 0xA0D10u;
};

}  // namespace Corvane::Brasswing

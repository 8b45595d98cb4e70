/*
 * Plays music on one audio source and one-shot effects on another, and carries the two volumes
 * between the settings, the sources and the save data. SetSources has to run first: until then the
 * play and stop calls do nothing, while volume changes are still remembered. The list overloads
 * draw an index and play that clip.
 */
#include "audio/AudioBase.h"

#include "data/UserDataHandler.h"
#include "engine/core/Log.h"
#include "ui/UiSeams.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Brasswing {
namespace {

// NaN is silence: a volume never reaches the mixer unchecked.
float Kept(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

void AudioBase::SetSources(engine::AudioSource* music, engine::AudioSource* effects) {
    m_musicAus = music;
    m_sfxAus = effects;
}

void AudioBase::PlaySound(const std::vector<Clip>& clips, engine::AudioSource* aus) {
    if (aus == nullptr) aus = m_sfxAus.Get();
    if (clips.empty() || aus == nullptr) return;
    // A null entry in the list is silent for this call; no second draw is made.
    if (const Clip& clip = clips[Draw(clips.size())]) aus->PlayOneShot(clip, sfxVolume);
}

void AudioBase::PlaySound(const Clip& clip, engine::AudioSource* aus) {
    if (aus == nullptr) aus = m_sfxAus.Get();
    if (clip == nullptr || aus == nullptr) return;
    aus->PlayOneShot(clip, sfxVolume);
}

void AudioBase::PlayMusic(const std::vector<Clip>& musics, bool loop) {
    if (m_musicAus.Get() == nullptr || musics.empty()) return;
    PlayMusic(musics[Draw(musics.size())], loop);
}

void AudioBase::PlayMusic(const Clip& music, bool canLoop) {
    engine::AudioSource* source = m_musicAus.Get();
    if (source == nullptr || music == nullptr) return;
    source->SetClip(music);
    source->SetLoop(canLoop);
    // Set again at each start, so a volume chosen while there was no music source still takes
    // effect.
    source->SetVolume(musicVolume);
    source->Play();
}

void AudioBase::SetMusicVolume(float volume) {
    // Out-of-range values are pulled to the nearest end: 1.4 is kept as 1 and -0.2 as 0.
    musicVolume = Kept(volume);
    if (engine::AudioSource* source = m_musicAus.Get()) source->SetVolume(musicVolume);
}

void AudioBase::SetSoundVolume(float volume) {
    sfxVolume = Kept(volume);
    if (engine::AudioSource* source = m_sfxAus.Get()) source->SetVolume(sfxVolume);
}

void AudioBase::StopPlayMusic() {
    if (engine::AudioSource* source = m_musicAus.Get()) source->Stop();
}

void AudioBase::StopPlaySound() {
    if (engine::AudioSource* source = m_sfxAus.Get()) source->Stop();
}

void AudioBase::OnEnable() {
    if (UiSeams::Exist()) UiSeams::VolumesSlot().Install(this);
}

void AudioBase::OnDisable() {
    if (UiSeams::Exist()) UiSeams::VolumesSlot().Remove(this);
}

// The size must not be zero, as the remainder would divide by it; PlaySound and PlayMusic return
// on an empty list first. A generator value of 7 with size 3 gives index 1.
std::size_t AudioBase::Draw(std::size_t size) { return static_cast<std::size_t>(m_picker() % size); }

void AudioBase::StoreVolumes() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) {
        engine::Log::Warning("[Audio] No save data: the volumes are not stored");
        return;
    }
    // Both settings are filled in before the one SaveData call, so the pair is written together.
    saveData->setting.musicVol = musicVolume;
    saveData->setting.soundVol = sfxVolume;
    saveData->SaveData();
}

}  // namespace Corvane::Brasswing

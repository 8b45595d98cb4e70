/*
 * Looks up a clip by name and hands it to the AudioBase singleton, serving the skills' and the
 * effects' sound slots with the same lookup.
 */
#include "audio/NamedSoundPlayer.h"

#include "audio/AudioBase.h"
#include "engine/core/Log.h"
#include "skills/SkillSounds.h"
#include "ui/EffectSounds.h"

namespace Corvane::Brasswing {

NamedSoundPlayer::NamedSoundPlayer(std::shared_ptr<const engine::SoundLibrary> library)
    : m_library(std::move(library)) {}

void NamedSoundPlayer::PlaySound(std::string_view clipName) {
    AudioBase* audio = AudioBase::Ins();
    // Returns before the lookup, so a name asked for without a library is not recorded as unknown.
    if (audio == nullptr || m_library == nullptr) return;
    if (AudioBase::Clip clip = m_library->Find(clipName)) {
        audio->PlaySound(clip, nullptr);
        return;
    }
    // insert reports true only for a new name, so fifty requests for one unknown name log one
    // warning.
    if (m_unknownNames.insert(std::string(clipName)).second)
        engine::Log::Warning("[Audio] No sound named '{}'; it is not played", clipName);
}

// A player installed before (a test's recorder) keeps its place.
void NamedSoundPlayer::OnEnable() {
    if (SkillSounds::Installed() == nullptr) SkillSounds::Install(this);
    if (EffectSounds::Installed() == nullptr) EffectSounds::Install(this);
}

void NamedSoundPlayer::OnDisable() {
    // Each slot is tested on its own, because another player may hold just one of them and must
    // stay installed.
    if (SkillSounds::Installed() == this) SkillSounds::Install(nullptr);
    if (EffectSounds::Installed() == this) EffectSounds::Install(nullptr);
}

}  // namespace Corvane::Brasswing

/*
 * Looks up a skill's clip by name and plays it through the AudioBase singleton, holding the
 * skills' sound slot while enabled if that slot was free.
 */
#include "audio/SkillSoundPlayer.h"

#include "audio/AudioBase.h"
#include "engine/core/Log.h"
#include "skills/SkillSounds.h"

namespace Corvane::Brasswing {

SkillSoundPlayer::SkillSoundPlayer(std::shared_ptr<const engine::SoundLibrary> library)
    : m_library(std::move(library)) {}

void SkillSoundPlayer::PlaySound(std::string_view clipName) {
    AudioBase* audio = AudioBase::Ins();
    // Leaves without a warning, and the name can still be reported once a lookup fails.
    if (audio == nullptr || m_library == nullptr) return;
    if (AudioBase::Clip clip = m_library->Find(clipName)) {
        audio->PlaySound(clip, nullptr);
        return;
    }
    // The set remembers each reported name for the life of this player, so disabling and enabling
    // it does not repeat the warning.
    if (m_unknownNames.insert(std::string(clipName)).second)
        engine::Log::Warning("[Audio] No sound named '{}'; it is not played", clipName);
}

// A player installed before (a test's recorder) keeps its place.
void SkillSoundPlayer::OnEnable() {
    if (SkillSounds::Installed() == nullptr) SkillSounds::Install(this);
}

void SkillSoundPlayer::OnDisable() {
    if (SkillSounds::Installed() == this) SkillSounds::Install(nullptr);
}

}  // namespace Corvane::Brasswing

#pragma once

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Behaviour.h"
#include "skills/ISkillSounds.h"
#include "ui/IEffectSounds.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Corvane::Brasswing {

// Plays clips by name from the game's sound library, as one-shots on the audio
// component's effect source: the skills' sounds (trigger sounds, the freeze beeps) and the
// sounds of effects when they are shown. It is the skills' and the effects' sound player
// while it is enabled, unless another was installed first. A name the library does not
// know is silent, with one warning per name.
class NamedSoundPlayer : public engine::Behaviour, public ISkillSounds, public IEffectSounds {
public:
    explicit NamedSoundPlayer(std::shared_ptr<const engine::SoundLibrary> library);

    void PlaySound(std::string_view clipName) override;
    void PlayOneShot(std::string_view clipName) override { PlaySound(clipName); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const engine::SoundLibrary> m_library;
    std::set<std::string, std::less<>> m_unknownNames;
};

}  // namespace Corvane::Brasswing

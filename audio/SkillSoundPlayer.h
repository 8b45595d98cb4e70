#pragma once

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Behaviour.h"
#include "skills/ISkillSounds.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Corvane::Brasswing {

// Plays the skills' clips (trigger sounds, the freeze beeps) by name from the game's sound
// library, as one-shots on the audio component's effect source. It is the skills' sound
// player while it is enabled, unless another was installed first. A name the library does not know is silent, with one
// warning per name.
class SkillSoundPlayer : public engine::Behaviour, public ISkillSounds {
public:
    explicit SkillSoundPlayer(std::shared_ptr<const engine::SoundLibrary> library);

    void PlaySound(std::string_view clipName) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const engine::SoundLibrary> m_library;
    std::set<std::string, std::less<>> m_unknownNames;
};

}  // namespace Corvane::Brasswing

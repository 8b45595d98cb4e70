#pragma once

#include "engine/core/Behaviour.h"
#include "ui/IMenuAudio.h"

namespace Corvane::Brasswing {

// The game's audio for the main menu, on the menu scene: the audio's game-event listeners
// and the menu music. Without the audio the menu is silent.
class MenuMusic : public engine::Behaviour, public IMenuAudio {
public:
    void RegisterEvents() override;
    void PlayMenuMusic() override;
};

}  // namespace Corvane::Brasswing

#pragma once

namespace Corvane::Brasswing {

// The game's audio as the main menu uses it; the menu scene installs the implementation
// (the audio module comes after the interface).
class IMenuAudio {
public:
    virtual ~IMenuAudio() = default;

    // Registers the audio's own game-event listeners; registering again replaces the
    // earlier registration.
    virtual void RegisterEvents() = 0;
    // A random track of the menu music, looping.
    virtual void PlayMenuMusic() = 0;
};

}  // namespace Corvane::Brasswing

#pragma once

namespace Corvane::Brasswing {

// The game's audio as the game flow controller sees it: it listens to the game's events
// itself once asked to.
class ILevelAudio {
public:
    virtual ~ILevelAudio() = default;

    // Registers the audio's own game-event listeners; the audio removes them itself.
    virtual void RegisterEvents() = 0;
};

}  // namespace Corvane::Brasswing

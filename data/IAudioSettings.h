#pragma once

namespace Corvane::Brasswing {

// Where the catalog applies the saved volumes at start-up; the game's audio implements it.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;

    // Volumes from 0 (silent) to 1.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;
};

}  // namespace Corvane::Brasswing

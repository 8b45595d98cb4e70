#pragma once

namespace Corvane::Brasswing {

// The two volumes as the settings and pause dialogs move them: the game's audio implements
// it and installs itself through UiSeams. With none installed the sliders still move, and
// the dialogs store what the sliders show.
class IVolumeControl {
public:
    virtual ~IVolumeControl() = default;

    // Volumes from 0 (silent) to 1.
    virtual float MusicVolume() const = 0;
    virtual float SoundVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;
};

}  // namespace Corvane::Brasswing

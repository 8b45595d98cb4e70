#pragma once

#include "ui/Dialog.h"

namespace engine {
class Slider;
}

namespace Corvane::Brasswing {

// The settings: a "MusicSlider" and a "SoundSlider" that start at the saved volumes and
// move the audio's volumes at once. The volumes are stored when the dialog closes, moved
// or not.
class SettingBaseDialog : public Dialog {
public:
    void Show() override;
    void Close() override;
    void OnMusicChange(float value);
    void OnSoundChange(float value);
    // Writes the audio's current volumes into the save's settings and stores the save.
    virtual void Save();

    engine::Slider* musicSlider() const { return m_musicSlider.Get(); }
    engine::Slider* soundSlider() const { return m_soundSlider.Get(); }

    void Awake() override;

private:
    engine::Ref<engine::Slider> m_musicSlider;
    engine::Ref<engine::Slider> m_soundSlider;
};

}  // namespace Corvane::Brasswing

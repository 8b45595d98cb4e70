/*
 * Connects two sliders, the volume control and the save. Awake finds the sliders and listens to
 * them, Show fills them from the save and applies the result, a move goes straight to the volume
 * control, and Close hands over to Save. A missing slider, volume control or save only drops the
 * part that needs it.
 */
#include "ui/SettingBaseDialog.h"

#include "data/UserDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "ui/UiSeams.h"

namespace Corvane::Brasswing {
namespace {

engine::Slider* FindSlider(const engine::Transform& root, std::string_view name) {
    engine::Transform* found = Dialog::FindElement(root, name);
    return found != nullptr ? found->gameObject()->GetComponent<engine::Slider>() : nullptr;
}

}  // namespace

void SettingBaseDialog::Awake() {
    Dialog::Awake();
    m_musicSlider = FindSlider(*transform(), "MusicSlider");
    m_soundSlider = FindSlider(*transform(), "SoundSlider");
    if (engine::Slider* music = m_musicSlider.Get())
        music->onValueChanged.AddListener(engine::Action<float>::Bind<&SettingBaseDialog::OnMusicChange>(this));
    if (engine::Slider* sound = m_soundSlider.Get())
        sound->onValueChanged.AddListener(engine::Action<float>::Bind<&SettingBaseDialog::OnSoundChange>(this));
}

void SettingBaseDialog::Show() {
    Dialog::Show();
    // Dialog::Show can leave the dialog unshown; then neither the sliders nor the volumes are
    // touched.
    if (!IsShowing()) return;
    const UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) return;
    if (engine::Slider* music = m_musicSlider.Get()) {
        // Set without notifying, so the listener is not what applies the volume; the call below
        // does it, with the value the slider then holds.
        music->SetValueWithoutNotify(saveData->setting.musicVol);
        OnMusicChange(music->value());
    }
    if (engine::Slider* sound = m_soundSlider.Get()) {
        sound->SetValueWithoutNotify(saveData->setting.soundVol);
        OnSoundChange(sound->value());
    }
}

void SettingBaseDialog::Close() {
    const bool wasShowing = IsShowing();
    Dialog::Close();
    // Both tests are needed: closing a dialog that was not showing stores nothing, nor does a call
    // after which the dialog is not closed.
    if (wasShowing && IsClosed()) Save();
}

void SettingBaseDialog::OnMusicChange(float value) {
    if (IVolumeControl* volumes = UiSeams::Volumes()) volumes->SetMusicVolume(value);
}

void SettingBaseDialog::OnSoundChange(float value) {
    if (IVolumeControl* volumes = UiSeams::Volumes()) volumes->SetSoundVolume(value);
}

void SettingBaseDialog::Save() {
    UserDataHandler* saveData = UserDataHandler::Ins();
    if (saveData == nullptr) {
        engine::Log::Warning("[Dialog] No save data: the volumes are not stored");
        return;
    }
    // Without an audio the sliders are what the player chose.
    if (const IVolumeControl* volumes = UiSeams::Volumes()) {
        // Both volumes come from the control here, even when a slider is missing.
        saveData->setting.musicVol = volumes->MusicVolume();
        saveData->setting.soundVol = volumes->SoundVolume();
    } else {
        // A missing slider leaves its saved volume as it was.
        if (const engine::Slider* music = m_musicSlider.Get()) saveData->setting.musicVol = music->value();
        if (const engine::Slider* sound = m_soundSlider.Get()) saveData->setting.soundVol = sound->value();
    }
    saveData->SaveData();
}

}  // namespace Corvane::Brasswing

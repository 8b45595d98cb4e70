/*
 * Checks what the setting and pause dialogs do to the volumes, and what the pause dialog does to
 * game time. A volume lives in three places: the audio follows a slider at once, while the user
 * data in memory and the stored JSON wait for the dialog to close. The pause tests follow the time
 * scale, which is 0 while the dialog is up and 1 again once it is closed or destroyed.
 */
#include "audio/AudioBase.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "tests/ui/LevelDialogTestScene.h"
#include "ui/PauseDialog.h"
#include "ui/SettingBaseDialog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Brasswing {
namespace {

class SettingDialogsTest : public test_kit::LevelDialogTestScene {
protected:
    // The volumes as the store holds them, read back as the next start would.
    static SettingUserData StoredSetting() {
        // A missing key or broken JSON throws here, so a volume that was not stored cannot pass
        // for zero.
        const nlohmann::json document = nlohmann::json::parse(Pref::GameData());
        SettingUserData stored;
        stored.musicVol = document.at("setting").at("musicVol").get<float>();
        stored.soundVol = document.at("setting").at("soundVol").get<float>();
        return stored;
    }
    static AudioBase* Audio() { return AudioBase::Ins(); }
    // Presses the slider at a share of its length.
    void PressSlider(Dialog* dialog, const std::string& name, float share) {
        engine::Transform* found = Dialog::FindElement(*dialog->transform(), name);
        const engine::UiRect rect = found->gameObject()->GetComponent<engine::RectTransform>()->rect();
        // Halfway up the slider, with share 0 at its left end and 1 at its right: a slider
        // starting at x 100 and 200 wide is tapped at 280 for a share of 0.9.
        Tap({rect.min.x + rect.size.x * share, rect.min.y + rect.size.y * 0.5f});
    }
};

TEST_F(SettingDialogsTest, TheAudioIsTheVolumeControlTheSlidersMove) {
    ASSERT_NE(Audio(), nullptr);
    EXPECT_EQ(UiSeams::Volumes(), static_cast<IVolumeControl*>(Audio()));
}

TEST_F(SettingDialogsTest, SlidersStartAtTheSavedVolumesAndMoveTheAudioAtOnce) {
    for (const DialogType type : {DialogType::Setting, DialogType::Pause}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The first pass stores a music volume near 0.9, so both volumes are set again before the
        // second dialog opens.
        UserDataHandler::Ins()->setting.musicVol = 0.2f;
        UserDataHandler::Ins()->setting.soundVol = 0.8f;
        auto* dialog = OpenAs<SettingBaseDialog>(type);
        EXPECT_FLOAT_EQ(dialog->musicSlider()->value(), 0.2f);
        EXPECT_FLOAT_EQ(dialog->soundSlider()->value(), 0.8f);
        EXPECT_FLOAT_EQ(Audio()->musicVolume, 0.2f);
        EXPECT_FLOAT_EQ(Audio()->sfxVolume, 0.8f);

        RunFrames(1);
        PressSlider(dialog, "MusicSlider", 0.9f);
        // The tap is placed by geometry, so the value is only near the share asked for.
        EXPECT_NEAR(Audio()->musicVolume, 0.9f, 0.02f);
        EXPECT_FLOAT_EQ(UserDataHandler::Ins()->setting.musicVol, 0.2f) << "stored only when the dialog closes";
        dialog->Close();
        EXPECT_NEAR(StoredSetting().musicVol, 0.9f, 0.02f);
        EXPECT_FLOAT_EQ(StoredSetting().soundVol, 0.8f);
        RunFrames(1);
    }
}

TEST_F(SettingDialogsTest, ClosingThePauseStoresBothVolumesEvenUntouched) {
    // Changed in memory only: the store still holds the defaults.
    UserDataHandler::Ins()->setting.musicVol = 0.15f;
    UserDataHandler::Ins()->setting.soundVol = 0.45f;
    // If the store already held 0.15, the check after closing would prove nothing.
    ASSERT_NE(StoredSetting().musicVol, 0.15f);
    Dialog* pause = Open(DialogType::Pause, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    RunFrames(1);
    // The handle turns false once the dialog is destroyed, which the raw pointer could not tell.
    const engine::Ref<Dialog> handle = pause;
    Tap(CentreOf(pause->gameObject(), "Close"));
    EXPECT_FALSE(handle) << "closed";
    const SettingUserData stored = StoredSetting();
    EXPECT_FLOAT_EQ(stored.musicVol, 0.15f);
    EXPECT_FLOAT_EQ(stored.soundVol, 0.45f);
}

TEST_F(SettingDialogsTest, PauseFreezesTimeUntilItClosesAndItsButtonsLeaveTheLevel) {
    GameController* controller = StartController();
    struct Case {
        const char* button;
        bool toMenu;
    };
    for (const Case c : {Case{"Home", true}, Case{"Replay", false}, Case{"Close", false}}) {
        SCOPED_TRACE(c.button);
        // Home leaves "Menu" in this list, which would fail the Replay case that expects it empty.
        fader->scenes.clear();
        GameController::ChangeState(GameState::Playing);
        auto* pause = OpenAs<PauseDialog>(DialogType::Pause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        RunFrames(1);
        const double before = engine::Time::time();
        RunFrames(3);
        EXPECT_EQ(engine::Time::time(), before) << "game time stands still";
        const engine::Ref<Dialog> handle = pause;
        Tap(CentreOf(pause->gameObject(), c.button));
        EXPECT_FALSE(handle) << "closed";
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(fader->scenes, c.toMenu ? std::vector<std::string>{"Menu"} : std::vector<std::string>{});
        EXPECT_EQ(GameController::state, GameState::Playing);
        RunFrames(1);
    }
    (void)controller;
}

TEST_F(SettingDialogsTest, APauseTakenAwayWithoutClosingLetsTimeRunAgain) {
    Dialog* pause = Open(DialogType::Pause, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // Destroyed directly, with no call to Close, so the time scale has to come back through the
    // dialog's own removal.
    engine::Object::Destroy(pause->gameObject());
    RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Corvane::Brasswing
